// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lesson/LessonStateText.h"
#include "worksheet/LessonPicture.h"
#include "worksheet/PathOfO.h"

namespace korvanto {
namespace {

// Checks the path of O against positions worked out by hand, in a plane where the radius is 2, the
// ground is at height 0 and one step is one degree of turning.
constexpr double kPi = std::numbers::pi;

// The step in the text is 0, but PathOfO is given its step separately, so one state serves for
// several.
FigureState Decided(int shape) {
    const auto parsed = ParseLessonState("step=0&shape=" + std::to_string(shape));
    return PictureOfLesson(std::get<LessonState>(parsed)).state;
}

void ExpectNear(Point p, Point q) {
    EXPECT_NEAR(p.x, q.x, 1e-9);
    EXPECT_NEAR(p.y, q.y, 1e-9);
}

TEST(PathOfOTest, TheWholeRollIsAQuarterTurnARunAlongTheTopAndAQuarterTurn) {
    for (const int shape : {180, 60, 1}) {
        const FigureState state = Decided(shape);
        // The central angle in radians, so the arc is 2c long: for 60 degrees 2.094, which puts
        // the end of the path at x = 8.094.
        const double c = shape * kPi / 180;
        const std::vector<PathPiece> path = PathOfO(state, 360);
        ASSERT_EQ(path.size(), 3u) << shape;
        ExpectNear(path[0].from, {2, 0});
        ExpectNear(path[0].to, {4, 2});
        ExpectNear(path[0].centre, {4, 0});
        EXPECT_NEAR(path[0].span, kPi / 2, 1e-12);
        EXPECT_EQ(path[1].kind, PathPiece::Kind::Line);
        ExpectNear(path[1].from, {4, 2});
        ExpectNear(path[1].to, {4 + 2 * c, 2});  // as long as the arc
        ExpectNear(path[2].centre, {4 + 2 * c, 0});
        ExpectNear(path[2].from, {4 + 2 * c, 2});
        ExpectNear(path[2].to, {6 + 2 * c, 0});
    }
}

TEST(PathOfOTest, AtAStepThePathGoesAsFarAsOHasGone) {
    const FigureState state = Decided(60);  // tips about O to step 120, about A to 210
    EXPECT_TRUE(PathOfO(state, 0).empty());
    EXPECT_TRUE(PathOfO(state, 120).empty()) << "O is the pivot while it tips about O";
    // 45 of the 90 degrees about A are done, so O stands at x = 4 - 2 cos 45° = 2.586.
    const std::vector<PathPiece> tipping = PathOfO(state, 165);
    ASSERT_EQ(tipping.size(), 1u);
    EXPECT_NEAR(tipping[0].span, kPi / 4, 1e-12);
    ExpectNear(tipping[0].to, {4 - std::sqrt(2.0), std::sqrt(2.0)});
    // 30 steps past 210, so O has run 2 * 30π/180 = 1.047 along the top.
    const std::vector<PathPiece> rolling = PathOfO(state, 240);
    ASSERT_EQ(rolling.size(), 2u);
    ExpectNear(rolling[1].to, {4 + 2 * (30 * kPi / 180), 2});
    // The run ends at 210 + 60 = 270, which leaves 30 degrees for the last turn.
    const std::vector<PathPiece> last = PathOfO(state, 300);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_NEAR(last[2].span, kPi / 6, 1e-12);
}

}  // namespace
}  // namespace korvanto
