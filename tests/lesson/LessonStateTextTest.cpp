// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lesson/LessonStateText.h"
#include "support/CaseName.h"

namespace korvanto {
namespace {

using Kind = LessonStateError::Kind;
using testing::ByCaseName;

// Builds an expected state. An empty shape or step means the text does not mention it, which
// differs from step 0. The four flags stand for O, A, B and dotted in that order, so {true, false,
// true, false} is the trails O and B.
LessonState State(std::optional<int> shape, std::optional<int> step,
                  std::array<bool, 4> trails = {}) {
    return LessonState{shape, step, trails};
}

// A text that is accepted, the state it stands for, and the one spelling in which that state is
// written back. Several texts may share a canonical form.
struct GoodText {
    std::string name;
    std::string text;
    LessonState state;
    std::string canonical;
};

class GoodTextTest : public ::testing::TestWithParam<GoodText> {};

// Goes round in full: text to state, state to canonical text, and that text to the same state
// again. The last step guards against a writer and a reader that have drifted apart.
TEST_P(GoodTextTest, GivesTheStateAndItsOneText) {
    const GoodText& c = GetParam();
    const LessonStateParse parsed = ParseLessonState(c.text);
    // The message is built only when the assertion fails, which is when the variant holds an
    // error. Evaluated on success, that std::get would throw.
    ASSERT_TRUE(std::holds_alternative<LessonState>(parsed))
        << "refused as kind " << static_cast<int>(std::get<LessonStateError>(parsed).kind);
    EXPECT_EQ(std::get<LessonState>(parsed), c.state);
    EXPECT_EQ(LessonStateText(c.state), c.canonical);
    EXPECT_EQ(ParseLessonState(c.canonical), parsed) << "the written text reads back";
}

const std::array<bool, 4> kAll{true, true, true, true};
const std::array<bool, 4> kOAB{true, true, true, false};

// The canonical form drops the leading hash, writes shape, step and trails in this order, leaves
// out what is not set, and uses plain numbers: semicircle becomes 180 and 060 becomes 60. Keys and
// words are read in any case. A step alone keeps the shape empty in the state, so step=200 is
// written back without a shape. An empty list after trails= equals no trails at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, GoodTextTest,
    ::testing::Values(
        GoodText{"empty", "", State({}, {}), ""}, GoodText{"hash alone", "#", State({}, {}), ""},
        GoodText{"the issue's link", "shape=60&step=300&trails=O,A,B,dotted", State(60, 300, kAll),
                 "shape=60&step=300&trails=O,A,B,dotted"},
        GoodText{"with its hash", "#shape=60&step=300&trails=O,A,B", State(60, 300, kOAB),
                 "shape=60&step=300&trails=O,A,B"},
        GoodText{"semicircle word", "shape=semicircle", State(180, {}), "shape=180"},
        GoodText{"words in any case", "SHAPE=SemiCircle&Trails=o,DOTTED",
                 State(180, {}, {true, false, false, true}), "shape=180&trails=O,dotted"},
        GoodText{"any order", "trails=B,O&step=0&shape=1", State(1, 0, {true, false, true, false}),
                 "shape=1&step=0&trails=O,B"},
        GoodText{"angle 180", "shape=180&step=360", State(180, 360), "shape=180&step=360"},
        GoodText{"dragged angle", "shape=167&step=103", State(167, 103), "shape=167&step=103"},
        GoodText{"leading zeros", "shape=060&step=007", State(60, 7), "shape=60&step=7"},
        GoodText{"step without shape decides the semicircle", "step=200", State({}, 200),
                 "step=200"},
        GoodText{"no trails", "shape=90&trails=", State(90, {}), "shape=90"},
        GoodText{"trails while setting up", "trails=A", State({}, {}, {false, true, false, false}),
                 "trails=A"}),
    ByCaseName());

// A text that is refused, with the kind of error and the two pieces of text the error carries for
// display.
struct BadText {
    std::string name;
    std::string text;
    Kind kind;
    std::string key;    // as the error names it
    std::string value;  // the excerpt it shows
};

class BadTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTextTest, IsRefusedWithWhatWasWrong) {
    const BadText& c = GetParam();
    const LessonStateParse parsed = ParseLessonState(c.text);
    ASSERT_TRUE(std::holds_alternative<LessonStateError>(parsed));
    const LessonStateError& error = std::get<LessonStateError>(parsed);
    // Compared as integers so that a failure prints readable numbers for the two kinds.
    EXPECT_EQ(static_cast<int>(error.kind), static_cast<int>(c.kind));
    EXPECT_EQ(error.key, c.key);
    EXPECT_EQ(error.value, c.value);
}

// Excerpts are made fit for display: angle brackets, slashes, ampersands and bytes outside ASCII
// turn into question marks, one per byte, so two characters of three bytes each give six. After 24
// characters the rest is replaced by three dots. Numbers take at most three digits, which is why
// 060 is read and 0060 refused. A value that is too long is reported under its key, while a text
// that is too long as a whole has no key and shows its own beginning.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadTextTest,
    ::testing::Values(
        BadText{"unknown key", "shape=60&speed=3", Kind::UnknownKey, "speed", ""},
        BadText{"angle 0", "shape=0", Kind::BadShape, "shape", "0"},
        BadText{"angle 181", "shape=181", Kind::BadShape, "shape", "181"},
        BadText{"negative angle", "shape=-60", Kind::BadShape, "shape", "-60"},
        BadText{"angle with a fraction", "shape=60.5", Kind::BadShape, "shape", "60.5"},
        BadText{"angle of four digits", "shape=0060", Kind::BadShape, "shape", "0060"},
        BadText{"angle empty", "shape=", Kind::BadShape, "shape", ""},
        BadText{"step -1", "shape=60&step=-1", Kind::BadStep, "step", "-1"},
        BadText{"step 361", "shape=60&step=361", Kind::BadStep, "step", "361"},
        BadText{"step as text", "step=three", Kind::BadStep, "step", "three"},
        BadText{"step with a plus", "step=+3", Kind::BadStep, "step", "+3"},
        BadText{"step with a space", "step= 3", Kind::BadStep, "step", " 3"},
        BadText{"unknown trail", "trails=O,C", Kind::BadTrail, "trails", "C"},
        BadText{"empty trail", "trails=O,,A", Kind::BadTrail, "trails", ""},
        BadText{"trail twice", "trails=O,A,o", Kind::RepeatedTrail, "trails", "o"},
        BadText{"key twice", "step=3&shape=60&step=4", Kind::RepeatedKey, "step", ""},
        BadText{"no equals", "shape60", Kind::NotAnItem, "", "shape60"},
        BadText{"no key", "=60", Kind::NotAnItem, "", "=60"},
        BadText{"empty item", "shape=60&&step=3", Kind::NotAnItem, "", ""},
        BadText{"trailing ampersand", "shape=60&", Kind::NotAnItem, "", ""},
        BadText{"markup", "shape=<script>alert(1)</script>", Kind::BadShape, "shape",
                "?script?alert(1)??script..."},
        BadText{"markup in a key", "<b>=1", Kind::UnknownKey, "?b?", ""},
        BadText{"a path", "shape=../../etc/passwd", Kind::BadShape, "shape", "..?..?etc?passwd"},
        BadText{"not ASCII", "shape=六十", Kind::BadShape, "shape", "??????"},
        BadText{"a value too long for any item", "trails=" + std::string(41, 'O'), Kind::TooLong,
                "trails", "OOOOOOOOOOOOOOOOOOOOOOOO..."},
        BadText{"a megabyte", "shape=" + std::string(1 << 20, '6'), Kind::TooLong, "",
                "shape=666666666666666666..."}),
    ByCaseName());

TEST(LessonStateTextTest, ALongTextIsRefusedBeforeItIsRead) {
    // Its first item is fine and its second unknown: the length decides first.
    const std::string text = "shape=60&" + std::string(kMaxLessonStateText, 'x') + "=1";
    const auto parsed = ParseLessonState(text);
    ASSERT_TRUE(std::holds_alternative<LessonStateError>(parsed));
    EXPECT_EQ(std::get<LessonStateError>(parsed).kind, Kind::TooLong);
    // The longest state there is fits well.
    const std::string longest = "shape=semicircle&step=360&trails=dotted,O,A,B";
    // Keeping the longest valid text under half the limit leaves room, so that a genuine link is
    // not refused for its length.
    EXPECT_LT(longest.size(), kMaxLessonStateText / 2);
    EXPECT_TRUE(std::holds_alternative<LessonState>(ParseLessonState(longest)));
}

TEST(LessonStateTextTest, ItemsOneByOneFollowTheSameRules) {
    // Here the keys and values arrive already separated, so no hash or ampersand is involved, yet
    // the result must equal that of the joined text.
    const std::vector<LessonStateItem> good{{"shape", "60"}, {"step", "300"}, {"trails", "O,B"}};
    EXPECT_EQ(ParseLessonStateItems(good),
              LessonStateParse(State(60, 300, {true, false, true, false})));
    // A value that would be two items of the address is one bad value here.
    const std::vector<LessonStateItem> joined{{"shape", "60&step=300"}};
    const auto parsed = ParseLessonStateItems(joined);
    ASSERT_TRUE(std::holds_alternative<LessonStateError>(parsed));
    EXPECT_EQ(std::get<LessonStateError>(parsed).kind, Kind::BadShape);
    // The ampersand is replaced in the excerpt as before, while the equals sign is kept.
    EXPECT_EQ(std::get<LessonStateError>(parsed).value, "60?step=300");
    // Both values are valid by themselves. The second is still refused, not taken as a replacement
    // for the first.
    const std::vector<LessonStateItem> twice{{"shape", "60"}, {"shape", "90"}};
    EXPECT_EQ(std::get<LessonStateError>(ParseLessonStateItems(twice)).kind, Kind::RepeatedKey);
}

TEST(LessonStateTextTest, EveryStateIsWrittenAsTheTextThatReadsBackToIt) {
    // Five shapes, three steps and sixteen sets of trails make 240 states, covering the ends of
    // both ranges and the cases where shape or step is absent.
    for (const std::optional<int> shape :
         {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{60},
          std::optional<int>{179}, std::optional<int>{180}}) {
        for (const std::optional<int> step :
             {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{360}}) {
            // Each bit of the mask switches one trail, from O in the lowest to dotted in the
            // highest: mask 5 sets O and B.
            for (int mask = 0; mask < 16; ++mask) {
                const LessonState state =
                    State(shape, step,
                          {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0});
                const std::string text = LessonStateText(state);
                // The parse result is a variant, so the state is wrapped in the same type. A
                // refusal then shows up as a plain mismatch, with the text printed.
                EXPECT_EQ(ParseLessonState(text), LessonStateParse(state)) << text;
            }
        }
    }
}

}  // namespace
}  // namespace korvanto
