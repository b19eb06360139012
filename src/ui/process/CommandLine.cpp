// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/CommandLine.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "ui/process/ProgramInfo.h"

namespace korvanto {

namespace {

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

template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The argument without its one or two leading dashes; empty when it has none.
std::string_view QtName(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(2);
    } else if (argument.starts_with("-")) {
        argument.remove_prefix(1);
    } else {
        return {};
    }
    return argument;
}

enum class QtOption { None, Complete, NeedsValue };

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

void PrintVersion(std::ostream& out, Language language) {
    out << FillIn(Text(language, TextId::CommandLineVersion),
                  {kProgramVersion, Text(language, TextId::CopyrightLine)});
}

}  // namespace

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
                ++i;
                continue;
            case QtOption::None:
                break;
        }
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

bool ChoosesStyle(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = QtName(argv[i]);
        if (name == "style" || name.starts_with("style=")) {
            return true;
        }
        if (ClassifyQtOption(argv[i]) == QtOption::NeedsValue) {
            ++i;
        }
    }
    return false;
}

}  // namespace korvanto
