// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
        CommandLineCase{"lone_dashes", {"--"}, 2, false}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvanto
