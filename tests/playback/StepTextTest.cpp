// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "playback/StepText.h"

namespace korvanto {
namespace {

struct TextCase {
    std::string text;
    double value;
};

// Each text is a test of its own, so one misread text does not hide the others.
class LeadingNumberTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextStartsWith) {
    // The tests are numbered, not named, so a failure prints the text itself. A result of -0.0
    // would still pass where 0.0 is expected.
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Leading blanks and a sign are accepted, and reading stops at the first character that does not
// fit: "42 steps" gives 42. Without a digit at the start the value is 0, as for "-" or "Text1".
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(TextCase{"0", 0.0}, TextCase{"359", 359.0},
                                           TextCase{"360", 360.0}, TextCase{" 59", 59.0},
                                           TextCase{"+8", 8.0}, TextCase{"-3", -3.0},
                                           TextCase{"12.5", 12.5}, TextCase{".25", 0.25},
                                           TextCase{"42 steps", 42.0}, TextCase{"", 0.0},
                                           TextCase{"   ", 0.0}, TextCase{"-", 0.0},
                                           TextCase{".", 0.0}, TextCase{"Text1", 0.0}));

}  // namespace
}  // namespace korvanto
