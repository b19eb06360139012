// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "ui/picture/SaveFailure.h"
#include "ui/process/ProgramInfo.h"

namespace korvanto {

namespace {

// The exit status for a refused argument or scale factor, distinct from the 1 that
// WriteCommandLineOutput returns when writing fails.
constexpr int kUsageError = 2;

// The options Qt 6's application objects take out of the command line, with one dash or two.
// The X11 ones are taken only on X11, and ignored elsewhere.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet",
    // X11
    "display", "geometry", "name", "title", "icon", "visual"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      // X11
                                                      "nograb", "dograb"};
// Those also written -name=value.
constexpr std::array<std::string_view, 3> kQtJoinedOptions = {"style", "stylesheet",
                                                              "qmljsdebugger"};

// Matches the whole name, case included: "style=fusion" is not found under "style", which is why
// joined options are cut at the equals sign first.
template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The argument without its one or two leading dashes; empty when it has none.
std::string_view QtName(std::string_view argument) {
    // Two dashes are tested first, since "--style" also starts with one and would come out as
    // "-style". An argument of dashes alone, "-" or "--", gives an empty name.
    if (argument.starts_with("--")) {
        argument.remove_prefix(2);
    } else if (argument.starts_with("-")) {
        argument.remove_prefix(1);
    } else {
        return {};
    }
    return argument;
}

// NeedsValue means the next argument belongs to this option, so each loop over the arguments must
// step over it too.
enum class QtOption { None, Complete, NeedsValue };

// Whole names are tried before joined ones. "-style" needs a value, "-style=fusion" is cut to
// "style" and is complete, and "-display=:0" is none of Qt's because "display" has no joined form.
QtOption ClassifyQtOption(std::string_view argument) {
    const std::string_view name = QtName(argument);
    if (name.empty()) {
        return QtOption::None;
    }
    if (IsIn(kQtFlags, name)) {
        return QtOption::Complete;
    }
    if (IsIn(kQtOptionsWithValue, name)) {
        return QtOption::NeedsValue;
    }
    const auto equals = name.find('=');
    if (equals != std::string_view::npos && IsIn(kQtJoinedOptions, name.substr(0, equals))) {
        return QtOption::Complete;
    }
    return QtOption::None;
}

// A value from outside, as it is shown in a message: one line, of a bounded length.
std::string Shown(std::string_view value) {
    // The limit counts bytes. In UTF-8 a byte of the form 10xxxxxx continues a character, so if
    // the first byte left out is one, the cut moves back to the character's start: a three-byte
    // character at bytes 63 to 65 moves it from 64 to 63.
    std::size_t kept = std::min<std::size_t>(value.size(), 64);
    // Cut between characters, not inside one.
    while (kept < value.size() && kept > 0 &&
           (static_cast<unsigned char>(value[kept]) & 0xC0) == 0x80) {
        --kept;
    }
    std::string shown(value.substr(0, kept));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return kept < value.size() ? shown + "…" : shown;
}

void PrintVersion(std::ostream& out, Language language) {
    out << FillIn(Text(language, TextId::CommandLineVersion),
                  {kProgramVersion, Text(language, TextId::CopyrightLine)});
}

}  // namespace

// A request is only remembered until the whole line has been checked, so "--help extra" is refused
// with status 2 and prints no help.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Language language) {
    std::string_view request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        switch (ClassifyQtOption(argument)) {
            case QtOption::Complete:
                continue;
            case QtOption::NeedsValue:
                if (i + 1 == argc) {
                    err << FillIn(Text(language, TextId::CommandLineNeedsValue), {argument})
                        << "\n";
                    return kUsageError;
                }
                // The value is passed over unread: in "-title --help" the second word is a title,
                // not a request for help.
                ++i;
                continue;
            case QtOption::None:
                // Leaves only the switch, so the argument goes on to the program's own options
                // below; the other cases continue the loop.
                break;
        }
        // Only one request is taken. In "--help --version", or "--help" given twice, the second is
        // reported as unexpected.
        if ((argument == "--help" || argument == "--version") && request.empty()) {
            request = argument;
            continue;
        }
        err << FillIn(Text(language, TextId::CommandLineUnexpected), {argument}) << "\n";
        return kUsageError;
    }
    if (request == "--help") {
        out << Text(language, TextId::CommandLineHelp);
        return 0;
    }
    if (request == "--version") {
        PrintVersion(out, language);
        return 0;
    }
    return std::nullopt;
}

// Refuses nothing, so it also works on a line HandleCommandLine would reject. "-stylesheet" does
// not count, as it is neither "style" nor begins with "style=".
bool ChoosesStyle(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = QtName(argv[i]);
        if (name == "style" || name.starts_with("style=")) {
            return true;
        }
        // Skips the value, so that "-title -style" is not taken for a choice of style.
        if (ClassifyQtOption(argv[i]) == QtOption::NeedsValue) {
            ++i;
        }
    }
    return false;
}

// `name` is given without dashes and must be in kQtOptionsWithValue, or nothing is found. The
// result points into argv and is not a copy.
std::optional<std::string_view> QtOptionValue(int argc, const char* const* argv,
                                              std::string_view name) {
    std::optional<std::string_view> value;
    for (int i = 1; i < argc; ++i) {
        if (ClassifyQtOption(argv[i]) != QtOption::NeedsValue) {
            continue;
        }
        // The search goes on after a match, so a later value replaces an earlier one. An option
        // that ends the line without a value leaves the earlier one standing.
        if (QtName(argv[i]) == name && i + 1 < argc) {
            value = argv[i + 1];
        }
        ++i;
    }
    return value;
}

int WriteCommandLineOutput(const std::string& out, const std::string& err, int status,
                           Language language) {
    // A full disk shows only when the buffered text is flushed.
    int error = 0;
    if (std::fputs(out.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        // errno is read before anything is written to the standard error, which could change it.
        // EIO stands in when no number was left, because 0 would pass for success.
        error = errno != 0 ? errno : EIO;
    }
    std::fputs(err.c_str(), stderr);
    if (error == 0) {
        return status;
    }
    const std::string cause = SaveFailureCause(error, language).toStdString();
    std::fputs((FillIn(Text(language, TextId::CommandLineOutputFailed), {cause}) + "\n").c_str(),
               stderr);
    // Replaces the caller's status, even a usage error's 2.
    return 1;
}

ScaleFactor CheckScaleFactor(const char* value, std::ostream& err, Language language) {
    if (value == nullptr) {
        return {};
    }
    // Qt passes over the spaces around it, and takes an empty value as none.
    std::string_view text(value);
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    // For a text of spaces alone the search gives npos, and the min limits the cut to the whole
    // text.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // On a text now empty, npos + 1 wraps to 0 and nothing more is cut. For "1.5 " the last kept
    // index is 2, so 4 - 3 = 1 character goes.
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kSpace) + 1, text.size()));
    if (text.empty()) {
        return {};
    }
    double factor = 0.0;
    // from_chars ignores the locale and stops at the first character it cannot use, so `end` must
    // be the text's end: "1.5x" is refused. It also reads "inf" and "nan", hence the isfinite
    // test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    const bool taken = error == std::errc() && end == text.data() + text.size() &&
                       std::isfinite(factor) && factor > 0.0 && factor <= kLargestScaleFactor;
    if (!taken) {
        std::array<char, 32> largest{};
        const auto written =
            std::to_chars(largest.data(), largest.data() + largest.size(), kLargestScaleFactor);
        // to_chars writes no terminating null, so the view of the number ends at written.ptr.
        err << FillIn(Text(language, TextId::CommandLineBadScaleFactor),
                      {Shown(value), std::string_view(largest.data(), written.ptr)})
            << "\n";
        return {kUsageError, 1.0};
    }
    // 0.75 is handed on as a zoom of 0.75, while 1.5 gives 1.0, which leaves the window's own zoom
    // alone.
    return {std::nullopt, std::min(factor, 1.0)};
}

}  // namespace korvanto
