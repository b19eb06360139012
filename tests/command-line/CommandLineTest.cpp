// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "lesson/LessonStateText.h"
#include "ui/picture/SheetChoices.h"
#include "ui/process/CommandLine.h"

namespace korvanto {
namespace {

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    std::optional<int> status;           // nothing: the window opens
    bool choosesStyle;

    friend void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, EndsOrOpensTheWindowAndTellsAChosenStyle) {
    const CommandLineCase& c = GetParam();
    std::vector<const char*> argv = {"korvanto"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const int argc = static_cast<int>(argv.size());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(HandleCommandLine(argc, argv.data(), out, err), c.status);
    // Something said on exactly one stream when the program ends here, nothing when it goes on.
    if (!c.status) {
        EXPECT_EQ(out.str() + err.str(), "");
    } else if (*c.status == 0) {
        EXPECT_NE(out.str(), "");
        EXPECT_EQ(err.str(), "");
    } else {
        const std::string said = err.str();
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    if (!c.status) {
        EXPECT_EQ(ChoosesStyle(argc, argv.data()), c.choosesStyle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"none", {}, std::nullopt, false},
        CommandLineCase{"platform", {"-platform", "offscreen"}, std::nullopt, false},
        CommandLineCase{
            "double_dash", {"--platform", "offscreen", "--reverse"}, std::nullopt, false},
        CommandLineCase{"style", {"-style", "Windows"}, std::nullopt, true},
        CommandLineCase{"joined_style", {"--style=Windows"}, std::nullopt, true},
        CommandLineCase{"stylesheet_is_no_style", {"-stylesheet", "a.qss"}, std::nullopt, false},
        // A value is never read as an option: neither the title nor the platform's name.
        CommandLineCase{"style_as_a_title", {"-qwindowtitle", "-style"}, std::nullopt, false},
        CommandLineCase{"help_as_a_title", {"-qwindowtitle", "--help"}, std::nullopt, false},
        CommandLineCase{"x11_options",
                        {"-display", ":1", "-geometry", "900x500", "-nograb"},
                        std::nullopt,
                        false},
        CommandLineCase{"help", {"--help"}, 0, false},
        CommandLineCase{
            "version_after_qt_options", {"-reverse", "-style", "Fusion", "--version"}, 0, false},
        CommandLineCase{"help_twice", {"--help", "--help"}, 2, false},
        CommandLineCase{"missing_value", {"-style"}, 2, false},
        CommandLineCase{"unknown_option", {"-fullscreen"}, 2, false},
        CommandLineCase{"joined_platform", {"-platform=offscreen"}, 2, false},
        CommandLineCase{"file_name", {"picture.png"}, 2, false},
        CommandLineCase{"lone_dashes", {"--"}, 2, false},
        // A lesson's state opens the window; a bad one ends here, as do options out of place.
        CommandLineCase{"state",
                        {"--shape", "60", "--step", "300", "--trails", "O,A,B,dotted"},
                        std::nullopt,
                        false},
        CommandLineCase{"state_among_qt_options",
                        {"-platform", "offscreen", "--shape=90", "-style", "Fusion"},
                        std::nullopt,
                        true},
        CommandLineCase{"style_without_a_worksheet_is_qts", {"--style", "bw"}, std::nullopt, true},
        CommandLineCase{"bad_step", {"--step", "361"}, 2, false},
        CommandLineCase{"state_without_its_value", {"--shape"}, 2, false},
        CommandLineCase{"state_and_help", {"--shape", "60", "--help"}, 2, false},
        CommandLineCase{"help_and_state", {"--help", "--shape", "60"}, 2, false},
        CommandLineCase{"worksheet_option_without_a_worksheet", {"--paper", "figure"}, 2, false},
        CommandLineCase{
            "worksheet_twice", {"--worksheet", "a.svg", "--worksheet", "b.svg"}, 2, false},
        CommandLineCase{"worksheet_option_twice",
                        {"--worksheet", "a.svg", "--sheet", "answer", "--sheet", "question"},
                        2,
                        false},
        CommandLineCase{"worksheet_of_no_known_kind", {"--worksheet", "a.jpg"}, 2, false},
        CommandLineCase{"worksheet_with_a_widget_style",
                        {"--worksheet", "a.svg", "--style", "Fusion"},
                        2,
                        false}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

struct ScaleCase {
    const char* name;
    const char* value;          // QT_SCALE_FACTOR; null: unset
    std::optional<int> status;  // 2: refused
    double belowOne;

    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

class ScaleFactorTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorTest, AFactorAbove0IsTakenAndOneBelow1IsTheWindows) {
    const ScaleCase& c = GetParam();
    std::ostringstream err;
    const ScaleFactor scale = CheckScaleFactor(c.value, err);
    EXPECT_EQ(scale.status, c.status);
    EXPECT_EQ(scale.belowOne, c.belowOne);
    const std::string said = err.str();
    if (c.status) {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("QT_SCALE_FACTOR"), std::string::npos) << said;
        EXPECT_LE(said.size(), 300U) << "the value is shown cut short";
        EXPECT_EQ(QString::fromUtf8(said).toUtf8().toStdString(), said) << "between characters";
    } else {
        EXPECT_EQ(said, "");
    }
}

const std::string kLongFactor(100000, '7');
std::string FullWidthOnes() {
    std::string ones;
    for (int i = 0; i < 100; ++i) {
        ones += "１";
    }
    return ones;
}
const std::string kFullWidthFactor = FullWidthOnes();

INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFactorTest,
    ::testing::Values(
        ScaleCase{"unset", nullptr, std::nullopt, 1.0}, ScaleCase{"empty", "", std::nullopt, 1.0},
        ScaleCase{"one", "1", std::nullopt, 1.0}, ScaleCase{"two", "2", std::nullopt, 1.0},
        ScaleCase{"one_and_a_half_with_spaces", " 1.5 ", std::nullopt, 1.0},
        ScaleCase{"three_quarters", "0.75", std::nullopt, 0.75},
        ScaleCase{"a_half", "0.5", std::nullopt, 0.5},
        ScaleCase{"a_quarter", "0.25", std::nullopt, 0.25},
        ScaleCase{"the_largest", "10", std::nullopt, 1.0}, ScaleCase{"zero", "0", 2, 1.0},
        ScaleCase{"negative", "-1", 2, 1.0}, ScaleCase{"not_a_number", "nan", 2, 1.0},
        ScaleCase{"infinite", "inf", 2, 1.0}, ScaleCase{"a_word", "big", 2, 1.0},
        ScaleCase{"a_comma", "1,5", 2, 1.0}, ScaleCase{"too_large", "11", 2, 1.0},
        ScaleCase{"huge", "1e300", 2, 1.0}, ScaleCase{"long", kLongFactor.c_str(), 2, 1.0},
        ScaleCase{"long_in_full_width_digits", kFullWidthFactor.c_str(), 2, 1.0}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(QtOptionValueTest, TheValueOfAnOptionNotAValueTakenForOne) {
    const std::vector<const char*> argv = {"korvanto", "-qwindowtitle", "-display", "-platform",
                                           "xcb",      "--display",     ":2",       "-reverse",
                                           "-display", ":399"};
    const int argc = static_cast<int>(argv.size());
    EXPECT_EQ(QtOptionValue(argc, argv.data(), "display"), ":399");
    EXPECT_EQ(QtOptionValue(argc, argv.data(), "platform"), "xcb");
    EXPECT_EQ(QtOptionValue(argc, argv.data(), "qwindowgeometry"), std::nullopt);
    const std::vector<const char*> last = {"korvanto", "-display"};
    EXPECT_EQ(QtOptionValue(2, last.data(), "display"), std::nullopt);
}

}  // namespace
}  // namespace korvanto

namespace korvanto {
namespace {

CommandLineRequest Read(std::vector<const char*> arguments, std::string* said = nullptr) {
    arguments.insert(arguments.begin(), "korvanto");
    std::ostringstream out;
    std::ostringstream err;
    CommandLineRequest request = ReadCommandLine(static_cast<int>(arguments.size()),
                                                 arguments.data(), out, err, Language::Default());
    if (said != nullptr) {
        *said = err.str();
    }
    return request;
}

TEST(ReadCommandLineTest, TheStateAndTheWorksheetAsGiven) {
    const CommandLineRequest opened = Read({"--shape", "60", "--step", "300", "--trails", "O,A,B"});
    ASSERT_TRUE(opened.state);
    EXPECT_EQ(*opened.state,
              std::get<LessonState>(ParseLessonState("shape=60&step=300&trails=O,A,B")));
    EXPECT_FALSE(opened.worksheet);
    EXPECT_EQ(Read({"--shape=semicircle", "--trails="}).state,
              std::get<LessonState>(ParseLessonState("shape=180")));
    EXPECT_FALSE(Read({"-reverse"}).state);

    const CommandLineRequest sheet =
        Read({"--worksheet", "a.PDF", "--paper", "figure", "--radius-cm", "2.5", "--style", "BW",
              "--sheet", "answer", "--language", "en", "--no-caption", "--step", "10"});
    ASSERT_FALSE(sheet.status);
    ASSERT_TRUE(sheet.worksheet);
    EXPECT_EQ(sheet.worksheet->path, "a.PDF");
    EXPECT_EQ(sheet.worksheet->format, PictureExport::Format::Pdf);
    const WorksheetOptions& o = sheet.worksheet->options;
    EXPECT_EQ(o.paper, Paper::FigureAlone);
    EXPECT_EQ(o.radiusMm, 25);
    EXPECT_EQ(o.style, SheetStyle::BlackAndWhite);
    EXPECT_EQ(o.version, SheetVersion::Answer);
    EXPECT_EQ(o.language, *Language::OfCode("en"));
    EXPECT_FALSE(o.caption);
    EXPECT_EQ(sheet.state->step, 10);

    // What the window's dialogs start from; -style with one dash stays Qt's.
    const CommandLineRequest plain = Read({"-style", "Fusion", "--worksheet", "b.svg"});
    ASSERT_TRUE(plain.worksheet);
    const WorksheetOptions first = FirstSheetChoices();
    EXPECT_EQ(plain.worksheet->options.paper, first.paper);
    EXPECT_EQ(plain.worksheet->options.radiusMm, kDefaultRadiusMm);
    EXPECT_EQ(plain.worksheet->options.style, SheetStyle::Colour);
    EXPECT_EQ(plain.worksheet->options.version, SheetVersion::AsOnScreen);
    EXPECT_TRUE(plain.worksheet->options.caption);
    EXPECT_EQ(plain.worksheet->options.language, Language::Default());
    EXPECT_FALSE(plain.state);
}

TEST(ReadCommandLineTest, ARadiusIsCentimetresFrom1To5WithAtMostOneDecimal) {
    const std::pair<const char*, int> taken[] = {{"1", 10}, {"3", 30},   {"2.5", 25}, {"2.7", 27},
                                                 {"5", 50}, {"5.0", 50}, {"1.0", 10}, {"03", 30}};
    for (const auto& [value, mm] : taken) {
        const CommandLineRequest r = Read({"--worksheet", "a.svg", "--radius-cm", value});
        ASSERT_TRUE(r.worksheet) << value;
        EXPECT_EQ(r.worksheet->options.radiusMm, mm) << value;
    }
    for (const char* value : {"0", "0.9", "5.1", "6", ".5", "3.", "2.55", "1e1", "3,5", "-3", "+3",
                              "", " 3", "１", "3cm", "nan", "1000000000000"}) {
        std::string said;
        const CommandLineRequest r = Read({"--worksheet", "a.svg", "--radius-cm", value}, &said);
        EXPECT_EQ(r.status, 2) << value;
        EXPECT_NE(said.find("--radius-cm"), std::string::npos) << said;
    }
}

TEST(ReadCommandLineTest, ABadValueIsQuotedSafelyInOneLine) {
    const std::string megabyte(1 << 20, 'x');
    for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
             {"--step", "<script>alert(1)</script>"},
             {"--shape", megabyte.c_str()},
             {"--worksheet", "a.svg", "--paper", "\x1b[2J;rm -rf"},
             {"--worksheet", "a.svg", "--sheet", megabyte.c_str()},
             {"--trails", "O,\nA"}}) {
        std::string said;
        EXPECT_EQ(Read(arguments, &said).status, 2);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_LT(said.size(), 300u);
        for (const char c : said.substr(0, said.size() - 1)) {
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20) << said;
        }
        EXPECT_EQ(said.find('<'), std::string::npos) << said;
        EXPECT_EQ(said.find(";rm"), std::string::npos) << said;
    }
}

TEST(StateCommandLineTest, TheCommandOpensTheStateItWasWrittenFrom) {
    EXPECT_EQ(StateCommandLine({}), "korvanto");
    for (const char* text : {"", "shape=60", "shape=37&step=0", "shape=180&step=300&trails=O,A,B",
                             "shape=90&step=360&trails=O,A,B,dotted", "trails=dotted"}) {
        const LessonState state = std::get<LessonState>(ParseLessonState(text));
        const std::string line = StateCommandLine(state);
        QStringList words = QString::fromStdString(line).split(' ');
        ASSERT_EQ(words.takeFirst(), "korvanto");
        std::vector<std::string> kept;
        for (const QString& w : words) {
            kept.push_back(w.toStdString());
        }
        std::vector<const char*> arguments;
        for (const std::string& k : kept) {
            arguments.push_back(k.c_str());
        }
        EXPECT_EQ(Read(arguments).state.value_or(LessonState{}), state) << line;
    }
    EXPECT_EQ(StateCommandLine(
                  std::get<LessonState>(ParseLessonState("trails=dotted,O&step=300&shape=60"))),
              "korvanto --shape 60 --step 300 --trails O,dotted");
}

}  // namespace
}  // namespace korvanto
