// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ui/process/CommandLine.h"

namespace korvanto {
namespace {

// Feeds tables of arguments and scale factors to HandleCommandLine, ChoosesStyle, CheckScaleFactor
// and QtOptionValue, all called in this process. Each row of a table holds an input and its
// expected outcome, and a parameterised test passes it on with string streams in place of the
// program's output. An expected status of nothing means that the program goes on, a number that it
// ends with that status. The row names become part of the test names, so they must be unique
// within their table and hold only letters, digits and underscores.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    std::optional<int> status;           // nothing: the window opens
    // Compared only when status is nothing; a row that ends the program holds false even with
    // -style among its arguments, as version_after_qt_options does.
    bool choosesStyle;

    // GoogleTest finds this by argument-dependent lookup and names the row in a failure; without
    // it the row would print as raw bytes.
    friend void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, EndsOrOpensTheWindowAndTellsAChosenStyle) {
    const CommandLineCase& c = GetParam();
    // The program's name takes index 0, as in main, so a row's arguments start at 1. No null
    // pointer follows the last one: argc alone bounds the array.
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
        // One newline is one line of message; the text itself is printed if the count differs.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    if (!c.status) {
        EXPECT_EQ(ChoosesStyle(argc, argv.data()), c.choosesStyle);
    }
}

// -qwindowtitle takes the next argument as its value, so in style_as_a_title the "-style" is a
// title and chooses nothing. Joining with = is accepted in --style=Windows but ends with 2 in
// -platform=offscreen, and --help ends with 0 once but with 2 when given twice.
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
        CommandLineCase{"lone_dashes", {"--"}, 2, false}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

struct ScaleCase {
    const char* name;
    const char* value;          // QT_SCALE_FACTOR; null: unset
    std::optional<int> status;  // 2: refused
    // The factor itself when it lies between 0 and 1, such as 0.75; 1.0 for a factor of 1 or more,
    // an unset one or a refused one.
    double belowOne;

    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

class ScaleFactorTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorTest, AFactorAbove0IsTakenAndOneBelow1IsTheWindows) {
    const ScaleCase& c = GetParam();
    std::ostringstream err;
    const ScaleFactor scale = CheckScaleFactor(c.value, err);
    EXPECT_EQ(scale.status, c.status);
    // Exact comparison works because 0.25, 0.5, 0.75 and 1.0 have exact binary values.
    EXPECT_EQ(scale.belowOne, c.belowOne);
    const std::string said = err.str();
    if (c.status) {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("QT_SCALE_FACTOR"), std::string::npos) << said;
        EXPECT_LE(said.size(), 300U) << "the value is shown cut short";
        // A cut inside a UTF-8 character would decode to a replacement character, and the text
        // encoded again would differ from what was said.
        EXPECT_EQ(QString::fromUtf8(said).toUtf8().toStdString(), said) << "between characters";
    } else {
        EXPECT_EQ(said, "");
    }
}

// Both long values live at namespace scope because the rows keep only the pointer from c_str(),
// which must stay valid while the tests run.
const std::string kLongFactor(100000, '7');
std::string FullWidthOnes() {
    std::string ones;
    for (int i = 0; i < 100; ++i) {
        // Three bytes in UTF-8, so the hundred make 300 bytes: shown whole beside the variable's
        // name they would break the limit of 300, and a cut by bytes can fall inside a character.
        ones += "１";
    }
    return ones;
}
const std::string kFullWidthFactor = FullWidthOnes();

// The largest factor taken is 10, and 11 is refused. Spaces around a number are allowed, a decimal
// comma is not.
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
    // The first "-display" is the window title's value and must be passed over. Of the two real
    // ones, "--display :2" and "-display :399", the last wins; -reverse takes no value, so it does
    // not swallow the option after it.
    const std::vector<const char*> argv = {"korvanto", "-qwindowtitle", "-display", "-platform",
                                           "xcb",      "--display",     ":2",       "-reverse",
                                           "-display", ":399"};
    const int argc = static_cast<int>(argv.size());
    EXPECT_EQ(QtOptionValue(argc, argv.data(), "display"), ":399");
    EXPECT_EQ(QtOptionValue(argc, argv.data(), "platform"), "xcb");
    EXPECT_EQ(QtOptionValue(argc, argv.data(), "qwindowgeometry"), std::nullopt);
    // The option stands last with no value after it: the answer is nothing, as for an option that
    // is absent.
    const std::vector<const char*> last = {"korvanto", "-display"};
    EXPECT_EQ(QtOptionValue(2, last.data(), "display"), std::nullopt);
}

}  // namespace
}  // namespace korvanto
