// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "worksheet/LessonStateMessage.h"

namespace korvanto {
namespace {

// Checks the sentence that tells a learner why a lesson's text was refused: each case parses a
// wrong text, takes the error out of the result and compares its wording for a form of the text
// and a language.
LessonStateError ErrorOf(const std::string& text) {
    const LessonStateParse parsed = ParseLessonState(text);
    EXPECT_TRUE(std::holds_alternative<LessonStateError>(parsed)) << text;
    // std::get would throw on a text that parsed and end the test; the default error lets the
    // later expectations run after the failure above.
    return std::holds_alternative<LessonStateError>(parsed) ? std::get<LessonStateError>(parsed)
                                                            : LessonStateError{};
}

TEST(LessonStateMessageTest, NamesTheItemAsItWasWrittenAndQuotesOnlyTheSafeExcerpt) {
    const Language ja = Language::Default();
    const Language en = *Language::OfCode("en");
    EXPECT_EQ(
        LessonStateMessage(ErrorOf("shape=181"), StateTextForm::Address, ja),
        "shape の「181」は形になりません。semicircle か、中心角 1～180 の整数を指定してください。");
    // The same error in the other form: the item is named with two dashes, as it is typed on a
    // command line.
    EXPECT_EQ(LessonStateMessage(ErrorOf("shape=181"), StateTextForm::CommandLine, en),
              "--shape “181” is not a shape: give semicircle or a central angle from 1 to 180.");
    EXPECT_EQ(LessonStateMessage(ErrorOf("step=361"), StateTextForm::Address, en),
              "step “361” is not a step: give a whole number from 0 to 360.");
    EXPECT_EQ(LessonStateMessage(ErrorOf("speed=3"), StateTextForm::Address, en),
              "There is no “speed”: use shape, step and trails.");
    EXPECT_EQ(LessonStateMessage(ErrorOf("trails=O,O"), StateTextForm::CommandLine, en),
              "--trails lists “O” twice.");
    // A text of 1,048,576 characters against a limit of 200: the message gives the limit and none
    // of the text.
    EXPECT_EQ(LessonStateMessage(ErrorOf(std::string(1 << 20, 'x')), StateTextForm::Address, en),
              "The lesson's description is too long: at most 200 characters.");

    // The expected excerpt is the first 24 characters of the value, with < turned into ?, and then
    // three dots.
    const std::string markup = "shape=<img src=x onerror=alert(1)>";
    for (const Language language : {ja, en}) {
        for (const StateTextForm form : {StateTextForm::Address, StateTextForm::CommandLine}) {
            const std::string message = LessonStateMessage(ErrorOf(markup), form, language);
            EXPECT_EQ(message.find('<'), std::string::npos) << message;
            EXPECT_EQ(message.find('>'), std::string::npos) << message;
            EXPECT_NE(message.find("?img src=x onerror=alert..."), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace korvanto
