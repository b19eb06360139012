// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>
#include <string>
#include <vector>

#include "explanation/RollExplanation.h"
#include "support/CaseName.h"
#include "support/DecidedAt.h"

namespace korvanto {
namespace {

using Kind = ExplanationLineKind;
using testing::DecidedAt;

// Checks the lines ExplainRoll gives for a sector of radius 2: their kinds, order and exact text
// in Japanese and English, the step at which each appears, and that a decimal comma in the locale
// leaves them alone. Explain makes the lines from an angle and a step; TextsOf and PhasesWorked
// pick out what a test compares. The angle theta is 180° less the central angle, so 120 stands for
// the 60-degree sector and 0 for the semicircle. The last two tests change the locale of the whole
// process and must put it back.
Language Japanese() {
    return *Language::OfCode("ja");
}

Language English() {
    return *Language::OfCode("en");
}

// Left at their defaults, the last two arguments give Japanese text with the working of the
// finished phases only.
std::vector<ExplanationLine> Explain(double theta, int step, Language language = Japanese(),
                                     WorkingShown shown = WorkingShown::SoFar) {
    return ExplainRoll(DecidedAt(theta), step, language, shown);
}

// Keeps the order of the lines, which tests rely on when they pick a text by its index.
std::vector<std::string> TextsOf(const std::vector<ExplanationLine>& lines, Kind kind) {
    std::vector<std::string> texts;
    for (const ExplanationLine& line : lines) {
        if (line.kind == kind) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

// The phases whose working the lines show, by the number the Japanese working starts with.
std::set<int> PhasesWorked(const std::vector<ExplanationLine>& lines) {
    std::set<int> phases;
    for (const std::string& text : TextsOf(lines, Kind::Working)) {
        EXPECT_EQ(text.rfind("第", 0), 0u) << text;
        // The sign 第 is several bytes long in UTF-8, so its size in bytes leads to the digit:
        // "第2段階" gives '2' - '0' = 2. One digit is enough for phases 1 to 4, and a phase worked
        // under several headings enters the set once.
        phases.insert(text[std::string("第").size()] - '0');
    }
    return phases;
}

std::vector<ExplanationLine> Lines(std::initializer_list<std::pair<Kind, const char*>> lines) {
    std::vector<ExplanationLine> out;
    for (const auto& [kind, text] : lines) {
        out.push_back({kind, text});
    }
    return out;
}

// With theta 120 the phases end at steps 120, 210, 270 and 360, so step 300 is 300 − 270 = 30°
// into phase 4. Point O has moved π + 2π/3 + 4π × 30/360 = 2π. Phase 4 is not finished, so its
// working and the totals are absent. The area has no line for phase 1, in which O stays where it
// is.
TEST(RollExplanation, SixtyDegreesAtStep300InJapanese) {
    EXPECT_EQ(
        Explain(120, 300),
        Lines({{Kind::Readout, "ステップ 300 / 360"},
               {Kind::Readout, "第4段階：点Bを中心に回転"},
               {Kind::Readout, "この段階の回転：30° / 90°"},
               {Kind::Readout, "ここまでに点Oが動いた長さ：2π ≒ 6.283"},
               {Kind::Heading, "点Oが動いてできる線の長さ"},
               {Kind::Working, "第1段階（点Oは回転の中心なので動かない）：0"},
               {Kind::Working, "第2段階（中心A、半径2、中心角90°の弧）：2π × 2 × 90/360 = π"},
               {Kind::Working, "第3段階（転がった弧ABと同じ長さの線分）：2π × 2 × 60/360 = 2π/3"},
               {Kind::Heading, "点Oが動いてできる線と直線で囲まれた部分の面積"},
               {Kind::Working, "第2段階（中心A、半径2、中心角90°のおうぎ形）：π × 2² × 90/360 = π"},
               {Kind::Working, "第3段階（たて2、横2π/3の長方形）：2 × 2π/3 = 4π/3"},
               {Kind::Heading, "点Aが動いてできる線の長さ"},
               {Kind::Working, "第1段階（中心O、半径2、中心角120°の弧）：2π × 2 × 120/360 = 4π/3"},
               {Kind::Working, "第2段階（点Aは回転の中心なので動かない）：0"},
               {Kind::Working, "第3段階（サイクロイドの一部）：8 × (1 − cos 30°) ≒ 1.072"},
               {Kind::Heading, "点Bが動いてできる線の長さ"},
               {Kind::Working, "第1段階（中心O、半径2、中心角120°の弧）：2π × 2 × 120/360 = 4π/3"},
               {Kind::Working,
                "第2段階（中心A、半径AB ≒ 2.000、中心角90°の弧）：2π × AB × 90/360 ≒ 3.142"},
               {Kind::Working, "第3段階（サイクロイドの一部）：8 × (1 − cos 30°) ≒ 1.072"}}));
}

TEST(RollExplanation, SixtyDegreesAtStep360InEnglish) {
    EXPECT_EQ(
        Explain(120, 360, English()),
        Lines({{Kind::Readout, "Step 360 / 360"},
               {Kind::Readout, "Phase 4: turning about point B"},
               {Kind::Readout, "Turn in this phase: 90° / 90°"},
               {Kind::Readout, "Length of the path of point O so far: 8π/3 ≈ 8.378"},
               {Kind::Heading, "Length of the path of point O"},
               {Kind::Working, "Phase 1 (point O is the centre of the turn and does not move): 0"},
               {Kind::Working,
                "Phase 2 (arc with centre A, radius 2 and angle 90°): 2π × 2 × 90/360 = π"},
               {Kind::Working,
                "Phase 3 (line segment as long as the arc AB that rolled): 2π × 2 × 60/360 = "
                "2π/3"},
               {Kind::Working,
                "Phase 4 (arc with centre B, radius 2 and angle 90°): 2π × 2 × 90/360 = π"},
               {Kind::Total, "Total: π + 2π/3 + π = 8π/3 ≈ 8.378"},
               {Kind::Heading, "Area between the path of point O and the line"},
               {Kind::Working,
                "Phase 2 (sector with centre A, radius 2 and angle 90°): π × 2² × 90/360 = π"},
               {Kind::Working, "Phase 3 (rectangle of height 2 and width 2π/3): 2 × 2π/3 = 4π/3"},
               {Kind::Working,
                "Phase 4 (sector with centre B, radius 2 and angle 90°): π × 2² × 90/360 = π"},
               {Kind::Total, "Total: π + 4π/3 + π = 10π/3 ≈ 10.472"},
               {Kind::Heading, "Length of the path of point A"},
               {Kind::Working,
                "Phase 1 (arc with centre O, radius 2 and angle 120°): 2π × 2 × 120/360 = 4π/3"},
               {Kind::Working, "Phase 2 (point A is the centre of the turn and does not move): 0"},
               {Kind::Working, "Phase 3 (part of a cycloid): 8 × (1 − cos 30°) ≈ 1.072"},
               {Kind::Working,
                "Phase 4 (arc with centre B, radius AB ≈ 2.000 and angle 90°): 2π × AB × 90/360 "
                "≈ 3.142"},
               {Kind::Total, "Total: 4.189 + 1.072 + 3.142 ≈ 8.402"},
               {Kind::Heading, "Length of the path of point B"},
               {Kind::Working,
                "Phase 1 (arc with centre O, radius 2 and angle 120°): 2π × 2 × 120/360 = 4π/3"},
               {Kind::Working,
                "Phase 2 (arc with centre A, radius AB ≈ 2.000 and angle 90°): 2π × AB × 90/360 "
                "≈ 3.142"},
               {Kind::Working, "Phase 3 (part of a cycloid): 8 × (1 − cos 30°) ≈ 1.072"},
               {Kind::Working, "Phase 4 (point B is the centre of the turn and does not move): 0"},
               {Kind::Total, "Total: 4.189 + 3.142 + 1.072 ≈ 8.402"}}));
}

struct PresetCase {
    const char* name;
    double theta;
    const char* pathOfO;
    const char* area;
};

class PresetTotalsTest : public ::testing::TestWithParam<PresetCase> {};

// After the whole roll the totals give O's path and the area exactly, in both languages.
TEST_P(PresetTotalsTest, TheWholeRollEndsWithTheExactTotals) {
    const PresetCase& c = GetParam();
    for (Language language : {Japanese(), English()}) {
        const std::vector<std::string> totals =
            TextsOf(Explain(c.theta, 360, language), Kind::Total);
        // One total under each heading: the path of O, the area, the path of A, the path of B. The
        // first two are read by index below.
        ASSERT_EQ(totals.size(), 4u);
        // The "= " before and the space after make the whole value match: a bare "4π" would also
        // be found in "4π/3".
        EXPECT_NE(totals[0].find(std::string("= ") + c.pathOfO + " "), std::string::npos)
            << totals[0];
        EXPECT_NE(totals[1].find(std::string("= ") + c.area + " "), std::string::npos) << totals[1];
    }
}

// The path is two quarter turns of length π and the rolled arc, the area two quarter discs of area
// π and a rectangle of height 2 on that arc. At 90 degrees the arc is π, which gives π + π + π =
// 3π and π + 2π + π = 4π.
INSTANTIATE_TEST_SUITE_P(Presets, PresetTotalsTest,
                         ::testing::Values(PresetCase{"60 degrees", 120, "8π/3", "10π/3"},
                                           PresetCase{"90 degrees", 90, "3π", "4π"},
                                           PresetCase{"120 degrees", 60, "10π/3", "14π/3"},
                                           PresetCase{"semicircle", 0, "4π", "6π"}),
                         testing::ByCaseName());

TEST(RollExplanation, AtStep0NothingIsWorkedYet) {
    // The four headings stand from the start, with nothing under them yet.
    for (Language language : {Japanese(), English()}) {
        const auto lines = Explain(120, 0, language);
        EXPECT_TRUE(TextsOf(lines, Kind::Working).empty());
        EXPECT_TRUE(TextsOf(lines, Kind::Total).empty());
        EXPECT_EQ(TextsOf(lines, Kind::Heading).size(), 4u);
    }
    // Three readout lines, not the four of a later step: before the roll there is no turn to
    // measure.
    EXPECT_EQ(TextsOf(Explain(120, 0), Kind::Readout),
              (std::vector<std::string>{"ステップ 0 / 360", "転がす前（はじめの位置）",
                                        "ここまでに点Oが動いた長さ：0"}));
    EXPECT_EQ(TextsOf(Explain(120, 0, English()), Kind::Readout),
              (std::vector<std::string>{"Step 0 / 360", "Starting position, before the roll",
                                        "Length of the path of point O so far: 0"}));
}

struct RevealCase {
    const char* name;
    double theta;
    int step;
    std::set<int> phases;
    bool totals;
};

class RevealTest : public ::testing::TestWithParam<RevealCase> {};

// A phase's working shows once its whole turn is done; the totals once the roll is.
TEST_P(RevealTest, ShowsThePhasesTheRollHasDone) {
    const RevealCase& c = GetParam();
    const auto lines = Explain(c.theta, c.step);
    EXPECT_EQ(PhasesWorked(lines), c.phases);
    // Totals come all four together or not at all.
    EXPECT_EQ(TextsOf(lines, Kind::Total).size(), c.totals ? 4u : 0u);
}

// Rows sit on a phase's last step and one step before it, where an error of one would show. For 60
// degrees those ends are 120, 210, 270 and 360; for the semicircle phase 2 ends at 90. The row "19
// at 19" passes only if the comparison of step and angle allows for rounding.
INSTANTIATE_TEST_SUITE_P(
    Steps, RevealTest,
    ::testing::Values(RevealCase{"60 at 119", 120, 119, {}, false},
                      RevealCase{"60 at 120", 120, 120, {1}, false},
                      RevealCase{"60 at 209", 120, 209, {1}, false},
                      RevealCase{"60 at 210", 120, 210, {1, 2}, false},
                      RevealCase{"60 at 269", 120, 269, {1, 2}, false},
                      RevealCase{"60 at 270", 120, 270, {1, 2, 3}, false},
                      RevealCase{"60 at 359", 120, 359, {1, 2, 3}, false},
                      RevealCase{"60 at 360", 120, 360, {1, 2, 3, 4}, true},
                      // The semicircle's first phase turns by nothing: it has no working.
                      RevealCase{"semicircle at 1", 0, 1, {}, false},
                      RevealCase{"semicircle at 90", 0, 90, {2}, false},
                      RevealCase{"semicircle at 360", 0, 360, {2, 3, 4}, true},
                      // startAngle 19.000000000000004: at step 19 the tip about O is done.
                      RevealCase{"19 at 19", 19, 19, {1}, false},
                      RevealCase{"19 at 18", 19, 18, {}, false}),
    testing::ByCaseName());

TEST(RollExplanation, TheWholeWorkingShowsAtAnyStep) {
    const auto whole = Explain(120, 0, Japanese(), WorkingShown::Whole);
    EXPECT_EQ(PhasesWorked(whole), (std::set<int>{1, 2, 3, 4}));
    // The gradual form at the last step serves as the expected text, so both forms must give the
    // same working and totals.
    const auto atTheEnd = Explain(120, 360);
    EXPECT_EQ(TextsOf(whole, Kind::Working), TextsOf(atTheEnd, Kind::Working));
    EXPECT_EQ(TextsOf(whole, Kind::Total), TextsOf(atTheEnd, Kind::Total));
    // The readout still tells where the roll stands.
    EXPECT_EQ(TextsOf(whole, Kind::Readout), TextsOf(Explain(120, 0), Kind::Readout));
}

// A central angle of 119.5°: the rolled segment, and so every total, only in decimals.
TEST(RollExplanation, ANonWholeAngleIsWorkedInDecimals) {
    // A theta of 60.5 leaves a central angle of 119.5°, and the arc is 4π × 119.5/360 ≈ 4.171. The
    // area's total is again summed unrounded: the parts as shown would give 14.627, not 14.626.
    const auto totals = TextsOf(Explain(60.5, 360), Kind::Total);
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals[0], "合計：3.142 + 4.171 + 3.142 ≒ 10.455");
    EXPECT_EQ(totals[1], "合計：3.142 + 8.343 + 3.142 ≒ 14.626");
    const auto working = TextsOf(Explain(60.5, 360), Kind::Working);
    // Index 2 is phase 3 under the first heading, since the path of O has a line for phase 1 too.
    EXPECT_EQ(working[2], "第3段階（転がった弧ABと同じ長さの線分）：2π × 2 × 119.5/360 ≒ 4.171");
}

// Mid-phase the readout turns and adds only what the roll has done.
TEST(RollExplanation, TheReadoutFollowsTheStep) {
    // Step 165 is 165 − 120 = 45° into phase 2, and O has gone 4π × 45/360 = π/2.
    EXPECT_EQ(TextsOf(Explain(120, 165, English()), Kind::Readout),
              (std::vector<std::string>{"Step 165 / 360", "Phase 2: turning about point A",
                                        "Turn in this phase: 45° / 90°",
                                        "Length of the path of point O so far: π/2 ≈ 1.571"}));
    // Step 240 is 240 − 210 = 30° into phase 3, so O has gone π + 4π × 30/360 = 4π/3.
    EXPECT_EQ(TextsOf(Explain(120, 240), Kind::Readout),
              (std::vector<std::string>{"ステップ 240 / 360", "第3段階：弧が直線上を転がる",
                                        "この段階の回転：30° / 60°",
                                        "ここまでに点Oが動いた長さ：4π/3 ≒ 4.189"}));
    EXPECT_EQ(TextsOf(Explain(120, 60), Kind::Readout)[1], "第1段階：点Oを中心に回転");
}

// A numeric facet whose decimal point is a comma, for a machine without such a locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: the character has the value 3, it is not the digit. With this facet
    // a number can gain separators as well as a comma.
    std::string do_grouping() const override { return "\3"; }
};

// The global C++ locale with a decimal comma for the life of the guard: de_DE where installed.
class CommaCppLocale {
  public:
    CommaCppLocale() {
        try {
            // The constructor throws std::runtime_error when the system has no locale of this
            // name.
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            // The new locale takes ownership of the facet and deletes it with its last copy, so
            // there is nothing to free here.
            std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        }
    }
    // Runs on each way out of the test, a failed ASSERT included, so later tests get the earlier
    // locale back.
    ~CommaCppLocale() { std::locale::global(previous_); }

  private:
    // A default-constructed std::locale copies the global one, and members are set up before the
    // constructor's body runs, so this holds the locale from before the change.
    std::locale previous_;
};

// Gives the name of the first locale that could be set, or null when none is installed. A failed
// setlocale changes nothing, so after null there is nothing to put back.
const char* SetCommaCLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            return name;
        }
    }
    return nullptr;
}

TEST(RollExplanation, TheDecimalPointIsAPointUnderACommaCppLocale) {
    // Worked out before the guard exists, so it is the text under the ordinary locale.
    const auto expected = Explain(120, 360, English());
    const CommaCppLocale comma;
    // Makes sure the comma is really in force; otherwise the comparison below would prove nothing.
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    EXPECT_EQ(Explain(120, 360, English()), expected);
    EXPECT_NE(TextsOf(Explain(120, 360), Kind::Total)[0].find("8.378"), std::string::npos);
}

TEST(RollExplanation, TheDecimalPointIsAPointUnderACommaCLocale) {
    const auto expected = Explain(120, 360, English());
    // Copied into a string because a later setlocale call may overwrite the text the pointer leads
    // to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* name = SetCommaCLocale();
    if (name == nullptr) {
        GTEST_SKIP() << "no C locale with a decimal comma is installed (de_DE.UTF-8)";
    }
    // Copied for the same reason: localeconv's data may change once the locale is set back.
    const std::string point = std::localeconv()->decimal_point;
    const auto underComma = Explain(120, 360, English());
    // Put back before the checks, because a failed ASSERT leaves the test at once and the comma
    // would stay for the tests that follow.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_EQ(point, ",") << name;
    EXPECT_EQ(underComma, expected);
}

}  // namespace
}  // namespace korvanto
