// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/Angles.h"
#include "recording/RecordingSurface.h"
#include "scene/SectorDrawing.h"
#include "scene/StepColor.h"
#include "support/CaseName.h"
#include "support/FakeControls.h"

namespace korvanto {
namespace {

using Op = SurfaceCall::Op;
// Tests the colour that belongs to a step and the calls DrawSector makes for a figure. The drawing
// tests share a scene over a recording surface and compare either the complete list of calls or
// the angles of the arc alone. Point coordinates reach the surface as floats, and the arc carries
// its centre, radius, start angle and end angle in that order.
constexpr double kPi = std::numbers::pi;

struct ColorCase {
    double step;
    Color expected;
};

class StepColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(StepColorTest, RunsFromBlueToRed) {
    EXPECT_EQ(StepColor(GetParam().step), GetParam().expected) << "step " << GetParam().step;
}

// Red is step * 255 / 360 rounded down, and blue is what remains of 255. Step 90 gives 63.75, so
// 63 and 192; step 180 gives 127.5, so 127 and 128. The step just above 19 gives 13.46, so 13 and
// 242.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepColorTest,
    ::testing::Values(ColorCase{0, {0, 0, 255}}, ColorCase{90, {63, 0, 192}},
                      ColorCase{180, {127, 0, 128}}, ColorCase{270, {191, 0, 64}},
                      ColorCase{360, {255, 0, 0}}, ColorCase{19.000000000000004, {13, 0, 242}}),
    [](const auto& info) {
        // The cast drops the fraction, so a step that is not whole gets a suffix to tell it from
        // its whole neighbour: the last case is named step_19_and_a_bit.
        return testing::CaseName(
            "step " + std::to_string(static_cast<int>(info.param.step)) +
            (info.param.step == std::floor(info.param.step) ? "" : " and a bit"));
    });

TEST(PaletteColorTest, GivesTheTrailColours) {
    EXPECT_EQ(PaletteColor(PaletteIndex::Green), (Color{0, 128, 0}));
    EXPECT_EQ(PaletteColor(PaletteIndex::Red), (Color{128, 0, 0}));
    EXPECT_EQ(PaletteColor(PaletteIndex::Magenta), (Color{255, 0, 255}));
}

class SectorDrawingTest : public ::testing::Test {
  protected:
    SectorDrawingTest() { state.pi = kPi; }

    // The arc call for `figure`, after drawing it at step 0.
    SurfaceCall ArcOf(const Figure& figure) {
        // Forgets earlier calls so that index 0 below is this figure's arc. at() throws if no arc
        // was drawn.
        surface.forget();
        DrawSector(scene, figure, 0);
        return surface.callsOf(Op::DrawArc).at(0);
    }

    FigureState state;
    RecordingSurface surface;
    testing::FakeTrails trails;
    Scene scene{state, surface, trails};
};

TEST_F(SectorDrawingTest, DefaultSemicircleMakesExactlyTheseCalls) {
    const Figure figure = DefaultFigure();
    DrawSector(scene, figure, 0);
    const Color blue{0, 0, 255};
    // Narrowed to float like the recorded angle, since a double pi would not compare equal to it.
    const float pi = static_cast<float>(kPi);
    // The order matters as much as the values: the dots follow the arc and radii and so lie on top
    // of them, and the pen is back at 1 before the text. The labels are shifted sideways from
    // their points: O from 2 to 2.1, A from 4 to 3.5 and B from 0 to 0.1.
    const std::vector<SurfaceCall> expected{
        {Op::SetPenWidth, {4}},
        {Op::DrawArc, {2, 0, 2, 0, pi}, blue},
        {Op::DrawLine, {2, 0, 4, 0}, blue},
        {Op::DrawLine, {2, 0, 0, 0}, blue},
        {Op::SetPenWidth, {5}},
        {Op::DrawDot, {2, 0}, kBlack},
        {Op::DrawDot, {4, 0}, kBlack},
        {Op::DrawDot, {0, 0}, kBlack},
        {Op::SetPenWidth, {1}},
        {Op::SetFontSize, {20}},
        {Op::SetFontName, {}, {}, "メイリオ"},
        {Op::SetTextColor, {}, blue},
        {Op::SetTextPosition, {2.1f, 0}},
        {Op::PrintText, {}, {}, "O"},
        {Op::SetTextPosition, {3.5f, 0}},
        {Op::PrintText, {}, {}, "A"},
        {Op::SetTextPosition, {0.1f, 0}},
        {Op::PrintText, {}, {}, "B"},
    };
    EXPECT_EQ(surface.calls(), expected);
    EXPECT_EQ(figure, DefaultFigure());
}

TEST_F(SectorDrawingTest, DrawingTwiceRepeatsTheSameCalls) {
    const Figure figure{{2, 0}, {1, std::sqrt(3.0)}, {0, 0}};
    DrawSector(scene, figure, 123.5);
    const std::vector<SurfaceCall> first = surface.calls();
    // The second drawing starts with the state the first one left, so equal lists show that
    // nothing carries over from one to the next.
    surface.forget();
    DrawSector(scene, figure, 123.5);
    EXPECT_EQ(surface.calls(), first);
}

TEST_F(SectorDrawingTest, QuarterPresetRunsFromTheTopToB) {
    // A is straight above O, at 90 degrees, and B to its left, at 180. Neither angle needs
    // wrapping.
    const SurfaceCall arc = ArcOf({{2, 0}, {2, 2}, {0, 0}});
    EXPECT_EQ(arc.numbers[3], static_cast<float>(kPi / 2));
    EXPECT_EQ(arc.numbers[4], static_cast<float>(kPi));
}

TEST_F(SectorDrawingTest, ArcPastAngleZeroWrapsItsEnd) {
    const Point o{2, 0};
    const auto polar = [&](double deg) {
        return Point{o.x + 2 * std::cos(deg * kPi / 180), o.y + 2 * std::sin(deg * kPi / 180)};
    };
    // From 300 degrees the arc runs 120 further, to 420, which must come back as 60. The points
    // pass through sine and cosine, so the comparison allows for rounding.
    const SurfaceCall arc = ArcOf({o, polar(300), polar(60)});
    EXPECT_FLOAT_EQ(arc.numbers[3], static_cast<float>(5 * kPi / 3));
    EXPECT_FLOAT_EQ(arc.numbers[4], static_cast<float>(kPi / 3));
}

TEST_F(SectorDrawingTest, AnEndOfExactlyTwoPiStays) {
    const Figure figure{{2, 0}, {2, -2}, {4, 0}};  // A straight below O, B a quarter further
    const double start = ArcStartAngle(figure, kPi);
    // Start 3π/2 plus a quarter turn has to equal 2π to the last bit. A sum slightly above would
    // be wrapped and one slightly below would never reach the limit, so neither would test the
    // boundary.
    ASSERT_EQ(start + (90.0 / 180.0) * kPi, 2 * kPi) << "the case needs an exact sum";
    EXPECT_EQ(ArcOf(figure).numbers[4], static_cast<float>(2 * kPi));
}

}  // namespace
}  // namespace korvanto
