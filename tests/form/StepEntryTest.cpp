// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <variant>

#include "form/StepEntry.h"

namespace korvanto {
namespace {

// Reads typed text through ReadStep, which gives either a step from 0 to 360 or the id of the
// message saying why it was refused.
TEST(StepEntryTest, WholeStepsFrom0To360AsTyped) {
    for (const auto& [text, step] : std::initializer_list<std::pair<const char*, int>>{
             {"0", 0},
             {"300", 300},
             {"360", 360},
             {" 42 ", 42},
             {"007", 7},
             {"-0", 0},
             {"\uff13\uff10\uff10", 300},        // full-width digits, as a Japanese input gives
             {"\u3000\uff11\uff18\uff10", 180},  // after an ideographic space
         }) {
        // Comparing whole variants checks which alternative is held as well as its value, so a
        // refusal can't pass for a step.
        EXPECT_EQ(ReadStep(text), (std::variant<int, TextId>(step))) << text;
    }
}

TEST(StepEntryTest, WhatIsNotAStepIsRefusedWithItsReason) {
    for (const char* text :
         {"", "   ", "abc", "30a", "1.5", "3 0", "+5", "\uff13x", "１２３４５６７８９"}) {
        EXPECT_EQ(ReadStep(text), (std::variant<int, TextId>(TextId::GoToStepNotANumber))) << text;
    }
    // These read as numbers but lie outside 0 to 360. The last is too big for a 64-bit integer and
    // must still be reported as out of range, not as something other than a number.
    for (const char* text : {"361", "-1",
                             "\u2212"
                             "5",
                             "99999999", "1000000000000000000000"}) {
        EXPECT_EQ(ReadStep(text), (std::variant<int, TextId>(TextId::GoToStepOutOfRange))) << text;
    }
}

}  // namespace
}  // namespace korvanto
