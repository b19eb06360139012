// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <numbers>

#include "recording/RecordingSurface.h"
#include "scene/Rotation.h"
#include "scene/TrailMarks.h"
#include "support/CaseName.h"
#include "support/FakeControls.h"

namespace korvanto {
namespace {

using Op = SurfaceCall::Op;
// Tests turning a figure about a point, tracing that turn as dots, and drawing the turned figure.
// The calls run through a Scene built from a state, a recording surface and fake trail boxes.
// Tests check the boxes they need beforehand, then read the dots and lines from the surface and
// the final pose from state.rotatedFigure.
constexpr double kPi = std::numbers::pi;

class RotationTest : public ::testing::Test {
  protected:
    RotationTest() { state.pi = kPi; }

    std::vector<SurfaceCall> Dots() const { return surface.callsOf(Op::DrawDot); }

    FigureState state;
    RecordingSurface surface;
    testing::FakeTrails trails;
    // Built from the three members above, so it has to stay below them: members are constructed in
    // the order of their declaration.
    Scene scene{state, surface, trails};
    // O, A and B in that order: A straight above O and B to its left, both at distance 2.
    const Figure source{{2, 0}, {2, 2}, {0, 0}};
};

TEST_F(RotationTest, TurningAboutAPointOfTheFigureLeavesItInPlace) {
    // The pivot's offset from itself is zero, so it must come back exactly, without a tolerance.
    for (const double angle : {-0.3, -kPi / 2, 1.0}) {
        EXPECT_EQ(RotateFigure(source, source.a, angle).a, source.a);
        EXPECT_EQ(RotateFigure(source, source.o, angle).o, source.o);
    }
}

struct TraceCase {
    const char* name;
    double angle;
    int samples;
};

class TraceRotationTest : public RotationTest, public ::testing::WithParamInterface<TraceCase> {};

// Clockwise angles are negative. The samples start at 0, so a quarter turn gives 10 of them, 0 to
// 90, and 25 degrees gives 3, at 0, 10 and 20. The 230 degree case ends at 220 and counts 23. A
// positive angle gives none.
TEST_P(TraceRotationTest, SamplesEveryTenDegreesClockwiseAndEndsOnTheFullTurn) {
    const TraceCase& c = GetParam();
    trails.checked[0] = true;  // one dot per sample, at O
    TraceRotation(scene, source, source.b, c.angle);
    const auto dots = Dots();
    // Fatal on a mismatch, because the loop indexes the dots by the expected count.
    ASSERT_EQ(static_cast<int>(dots.size()), c.samples) << c.name;
    for (int i = 0; i < c.samples; ++i) {
        // Rounding depends on the order of the operations, and the dots are compared for equality,
        // so the product with pi comes before the division.
        const Point expected = RotateFigure(source, source.b, ((-i * 10) * kPi) / 180).o;
        EXPECT_EQ(dots[i].numbers[0], static_cast<float>(expected.x)) << c.name << " sample " << i;
        EXPECT_EQ(dots[i].numbers[1], static_cast<float>(expected.y)) << c.name << " sample " << i;
    }
    // The final pose takes the full angle and not the last sample: 25 degrees here, although the
    // last dot is at 20.
    EXPECT_EQ(state.rotatedFigure, RotateFigure(source, source.b, c.angle)) << c.name;
    EXPECT_TRUE(surface.callsOf(Op::DrawArc).empty()) << "a trace never draws the sector";
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TraceRotationTest,
    ::testing::Values(TraceCase{"no turn", 0.0, 1}, TraceCase{"quarter turn", -0.5 * kPi, 10},
                      TraceCase{"25 degrees", (-25.0 / 180.0) * kPi, 3},
                      TraceCase{"230 degrees stops at 220", (-230.0 / 180.0) * kPi, 23},
                      TraceCase{"counter-clockwise", 0.7, 0}),
    testing::ByCaseName());

TEST_F(RotationTest, WithNoBoxCheckedATraceDrawsNothingButStillTurns) {
    TraceRotation(scene, source, source.o, -1.0);
    EXPECT_TRUE(surface.callsOf(Op::DrawDot).empty());
    EXPECT_EQ(state.rotatedFigure, RotateFigure(source, source.o, -1.0));
}

TEST_F(RotationTest, RotateAndDrawLiftsOnlyA) {
    // All three points lie a hair below the ground, and a turn by 0 leaves them there. Any change
    // in y therefore comes from the lift and not from the rotation.
    const Figure low{{2, -1e-15}, {4, -1e-15}, {0, -1e-15}};
    RotateAndDraw(scene, low, Point{0, 0}, 0.0, 0);
    EXPECT_EQ(state.rotatedFigure.a.y, 0.0);
    EXPECT_EQ(state.rotatedFigure.o.y, -1e-15);
    EXPECT_EQ(state.rotatedFigure.b.y, -1e-15);
    const auto lines = surface.callsOf(Op::DrawLine);
    ASSERT_EQ(lines.size(), 2u);
    // numbers[3] is the y of the line's end, so the drawn radius uses the lifted A.
    EXPECT_EQ(lines[0].numbers[3], 0.0) << "radius OA ends on the ground";

    surface.forget();
    TraceRotation(scene, low, Point{0, 0}, 0.0);
    EXPECT_EQ(state.rotatedFigure.a.y, -1e-15) << "a trace's final pose is never clamped";
}

TEST_F(RotationTest, AllBoxesGiveSmallDotsUnderLargeOnesAndPenBackAtOne) {
    trails.checked = {true, true, true, true};
    DrawTrailMarks(scene, source);
    const Color o{255, 0, 255}, a{128, 0, 0}, b{0, 128, 0};
    // Later dots cover earlier ones, so the pen 3 dots have to come first. The whole list is
    // compared, so even the repeated settings of pen 10 count.
    const std::vector<SurfaceCall> expected{
        {Op::SetPenWidth, {3}},   {Op::DrawDot, {2, 0}, o}, {Op::DrawDot, {2, 2}, a},
        {Op::DrawDot, {0, 0}, b}, {Op::SetPenWidth, {10}},  {Op::DrawDot, {2, 0}, o},
        {Op::SetPenWidth, {10}},  {Op::DrawDot, {2, 2}, a}, {Op::SetPenWidth, {10}},
        {Op::DrawDot, {0, 0}, b}, {Op::SetPenWidth, {1}},
    };
    EXPECT_EQ(surface.calls(), expected);
}

}  // namespace
}  // namespace korvanto
