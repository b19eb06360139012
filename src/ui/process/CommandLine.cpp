// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/CommandLine.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <variant>
#include <vector>

#include "lesson/LessonStateText.h"
#include "ui/picture/SaveFailure.h"
#include "ui/process/ProgramInfo.h"
#include "worksheet/LessonStateMessage.h"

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

// A value from outside, as it is shown in a message: one line, of a bounded length.
std::string Shown(std::string_view value) {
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

// The options that name a lesson's state, as the page's address names its items.
constexpr std::array<std::string_view, 3> kStateOptions = {"--shape", "--step", "--trails"};
// The options of a worksheet, which go only with --worksheet.
constexpr std::array<std::string_view, 6> kWorksheetOptions = {
    "--paper", "--radius-cm", "--style", "--sheet", "--language", "--no-caption"};

// An option's name, without the value that --name=VALUE joins to it.
std::string_view OptionName(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

// Whether --worksheet stands among the options (not as the value of another).
bool AsksForWorksheet(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = OptionName(argument);
        if (name == "--worksheet") {
            return true;
        }
        const bool takesValue = ClassifyQtOption(argument) == QtOption::NeedsValue ||
                                ((IsIn(kStateOptions, name) || IsIn(kWorksheetOptions, name)) &&
                                 name != "--no-caption" && name == argument);
        i += takesValue ? 1 : 0;
    }
    return false;
}

// A value from outside quoted in a message as the lesson's state quotes its own: printable
// ASCII, the characters markup, a shell or a path give a meaning to as '?', cut short.
std::string Excerpt(std::string_view value) {
    constexpr std::size_t kLongest = 24;
    constexpr std::string_view kMeaningful = "<>&\"'`\\/$;|%";
    std::string out;
    for (const char c : value.substr(0, kLongest)) {
        const auto u = static_cast<unsigned char>(c);
        out += u >= 0x20 && u < 0x7f && kMeaningful.find(c) == std::string_view::npos ? c : '?';
    }
    return value.size() > kLongest ? out + "..." : out;
}

std::string Lowered(std::string_view value) {
    std::string out(value);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// Centimetres with at most one decimal, 1 to 5, as whole millimetres.
std::optional<int> RadiusMm(std::string_view value) {
    int tenths = 0;
    int digits = 0;
    int decimals = -1;  // none until the point
    for (const char c : value) {
        if (c == '.' && decimals < 0 && digits > 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || digits >= 3 || decimals >= 1) {
            return std::nullopt;
        }
        tenths = tenths * 10 + (c - '0');
        ++digits;
        decimals += decimals >= 0 ? 1 : 0;
    }
    if (digits == 0 || decimals == 0) {
        return std::nullopt;
    }
    const int mm = decimals == 1 ? tenths : tenths * 10;
    if (mm < kMinRadiusMm || mm > kMaxRadiusMm) {
        return std::nullopt;
    }
    return mm;
}

// Takes one worksheet option into `options`; the message when its value is none of its own.
std::optional<std::string> TakeWorksheetOption(std::string_view name, std::string_view value,
                                               WorksheetOptions& options, Language language) {
    const std::string word = Lowered(value);
    const auto badChoice = [&](std::string_view choices) {
        return FillIn(Text(language, TextId::CommandLineBadChoice),
                      {name, Excerpt(value), choices});
    };
    if (name == "--paper") {
        if (word == "a4-portrait") {
            options.paper = Paper::A4Portrait;
        } else if (word == "a4-landscape") {
            options.paper = Paper::A4Landscape;
        } else if (word == "figure") {
            options.paper = Paper::FigureAlone;
        } else {
            return badChoice("a4-landscape, a4-portrait, figure");
        }
    } else if (name == "--radius-cm") {
        const auto mm = RadiusMm(value);
        if (!mm) {
            return FillIn(Text(language, TextId::CommandLineBadRadius), {Excerpt(value)});
        }
        options.radiusMm = *mm;
    } else if (name == "--style") {
        if (word == "colour") {
            options.style = SheetStyle::Colour;
        } else if (word == "bw") {
            options.style = SheetStyle::BlackAndWhite;
        } else {
            return badChoice("colour, bw");
        }
    } else if (name == "--sheet") {
        if (word == "screen") {
            options.version = SheetVersion::AsOnScreen;
        } else if (word == "question") {
            options.version = SheetVersion::Question;
        } else if (word == "answer") {
            options.version = SheetVersion::Answer;
        } else {
            return badChoice("screen, question, answer");
        }
    } else if (name == "--language") {
        const auto sheet = Language::OfCode(word);
        if (!sheet) {
            std::string codes;
            for (int i = 0; i < Language::Count(); ++i) {
                codes += (i > 0 ? ", " : "") + std::string(Language::At(i).code());
            }
            return badChoice(codes);
        }
        options.language = *sheet;
    } else if (name == "--no-caption") {
        options.caption = false;
    }
    return std::nullopt;
}

}  // namespace

CommandLineRequest ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err, Language language) {
    const auto refuse = [&](TextId id, std::initializer_list<std::string_view> arguments) {
        err << FillIn(Text(language, id), arguments) << "\n";
        return CommandLineRequest{kUsageError, std::nullopt, std::nullopt};
    };
    std::string_view request;
    std::string_view firstOwn;  // the first of the options below, for --help beside them
    std::vector<LessonStateItem> items;
    std::optional<std::string_view> worksheet;
    std::string_view worksheetOnly;  // the first option that needs --worksheet
    WorksheetOptions options = FirstSheetChoices();
    options.language = language;
    std::array<bool, std::size(kWorksheetOptions)> given{};
    // Qt's --style is the worksheet's where a worksheet is asked for: no widget is drawn then.
    const bool worksheetAsked = AsksForWorksheet(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool sheetStyle = worksheetAsked && OptionName(argument) == "--style";
        switch (sheetStyle ? QtOption::None : ClassifyQtOption(argument)) {
            case QtOption::Complete:
                continue;
            case QtOption::NeedsValue:
                if (i + 1 == argc) {
                    return refuse(TextId::CommandLineNeedsValue, {argument});
                }
                ++i;
                continue;
            case QtOption::None:
                break;
        }
        if (argument == "--help" || argument == "--version") {
            if (!request.empty() || !firstOwn.empty()) {
                return refuse(TextId::CommandLineUnexpected, {argument});
            }
            request = argument;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = OptionName(argument);
        const auto own = std::find(kWorksheetOptions.begin(), kWorksheetOptions.end(), name);
        const bool state = IsIn(kStateOptions, name);
        if (!state && name != "--worksheet" && own == kWorksheetOptions.end()) {
            return refuse(TextId::CommandLineUnexpected, {argument});
        }
        if (!request.empty()) {
            return refuse(TextId::CommandLineUnexpected, {argument});
        }
        firstOwn = firstOwn.empty() ? name : firstOwn;
        std::string_view value;
        if (name == "--no-caption") {
            if (equals != std::string_view::npos) {
                return refuse(TextId::CommandLineUnexpected, {argument});
            }
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return refuse(TextId::CommandLineNeedsValue, {argument});
        }
        if (state) {
            // Checked with the rules of the page's address, all at once below.
            items.push_back({name.substr(2), value});
            continue;
        }
        if (name == "--worksheet") {
            if (worksheet) {
                return refuse(TextId::CommandLineRepeated, {name});
            }
            worksheet = value;
            continue;
        }
        const auto index = static_cast<std::size_t>(own - kWorksheetOptions.begin());
        if (given[index]) {
            return refuse(TextId::CommandLineRepeated, {name});
        }
        given[index] = true;
        worksheetOnly = worksheetOnly.empty() ? name : worksheetOnly;
        if (const auto problem = TakeWorksheetOption(name, value, options, language)) {
            err << *problem << "\n";
            return {kUsageError, std::nullopt, std::nullopt};
        }
    }
    if (request == "--help") {
        out << Text(language, TextId::CommandLineHelp);
        return {0, std::nullopt, std::nullopt};
    }
    if (request == "--version") {
        PrintVersion(out, language);
        return {0, std::nullopt, std::nullopt};
    }
    if (!worksheet && !worksheetOnly.empty()) {
        return refuse(TextId::CommandLineWorksheetOnly, {worksheetOnly});
    }
    CommandLineRequest result;
    if (!items.empty()) {
        const LessonStateParse parsed = ParseLessonStateItems(items);
        if (const auto* error = std::get_if<LessonStateError>(&parsed)) {
            err << "korvanto: " << LessonStateMessage(*error, StateTextForm::CommandLine, language)
                << "\n";
            return {kUsageError, std::nullopt, std::nullopt};
        }
        result.state = std::get<LessonState>(parsed);
    }
    if (worksheet) {
        WorksheetJob job;
        job.path = std::string(*worksheet);
        job.options = options;
        const QString path = QFile::decodeName(job.path.c_str());
        if (job.path.empty() || !PictureExport::FormatOfName(path, job.format)) {
            // The name without its folders: its end says what it is.
            return refuse(TextId::CommandLineBadFileType,
                          {Shown(QFileInfo(path).fileName().toStdString())});
        }
        result.worksheet = std::move(job);
    }
    return result;
}

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Language language) {
    return ReadCommandLine(argc, argv, out, err, language).status;
}

std::string StateCommandLine(const LessonState& state) {
    // The address's items, key=value&..., as options.
    const std::string text = LessonStateText(state);
    std::string line = "korvanto";
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = std::min(text.find('&', from), text.size());
        const std::string_view item = std::string_view(text).substr(from, end - from);
        const std::size_t equals = item.find('=');
        line += " --";
        line += item.substr(0, equals);
        line += " ";
        line += item.substr(equals + 1);
        from = end + 1;
    }
    return line;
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

std::optional<std::string_view> QtOptionValue(int argc, const char* const* argv,
                                              std::string_view name) {
    std::optional<std::string_view> value;
    for (int i = 1; i < argc; ++i) {
        if (ClassifyQtOption(argv[i]) != QtOption::NeedsValue) {
            continue;
        }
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
        error = errno != 0 ? errno : EIO;
    }
    std::fputs(err.c_str(), stderr);
    if (error == 0) {
        return status;
    }
    const std::string cause = SaveFailureCause(error, language).toStdString();
    std::fputs((FillIn(Text(language, TextId::CommandLineOutputFailed), {cause}) + "\n").c_str(),
               stderr);
    return 1;
}

ScaleFactor CheckScaleFactor(const char* value, std::ostream& err, Language language) {
    if (value == nullptr) {
        return {};
    }
    // Qt passes over the spaces around it, and takes an empty value as none.
    std::string_view text(value);
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kSpace) + 1, text.size()));
    if (text.empty()) {
        return {};
    }
    double factor = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    const bool taken = error == std::errc() && end == text.data() + text.size() &&
                       std::isfinite(factor) && factor > 0.0 && factor <= kLargestScaleFactor;
    if (!taken) {
        std::array<char, 32> largest{};
        const auto written =
            std::to_chars(largest.data(), largest.data() + largest.size(), kLargestScaleFactor);
        err << FillIn(Text(language, TextId::CommandLineBadScaleFactor),
                      {Shown(value), std::string_view(largest.data(), written.ptr)})
            << "\n";
        return {kUsageError, 1.0};
    }
    return {std::nullopt, std::min(factor, 1.0)};
}

}  // namespace korvanto
