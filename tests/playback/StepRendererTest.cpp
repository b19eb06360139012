// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "playback/StepRenderer.h"
#include "scene/Rotation.h"
#include "scene/StepColor.h"
#include "support/DecidedShape.h"

namespace korvanto {
namespace {

using Op = SurfaceCall::Op;
using testing::DecidedShape;

// A sector as the recording shows it: its colour and the ends of its two radii.
struct DrawnSector {
    // Taken from the arc's own call; the colours of the two radii are not looked at.
    Color color;
    Point o, a, b;
};

// Colour alone tells O's dots from the other dots of the same recording.
const Color kTrailO{255, 0, 255};

// Relies on each arc being followed at once by its radii OA and OB: numbers 0 and 1 of a radius
// are its start, here O, and 2 and 3 its end. The bound `i + 2` keeps both look-ahead reads inside
// the list, and an empty recording gives no sectors.
std::vector<DrawnSector> Sectors(const RecordingSurface& surface) {
    std::vector<DrawnSector> sectors;
    const auto& calls = surface.calls();
    for (std::size_t i = 0; i + 2 < calls.size(); ++i) {
        if (calls[i].op == Op::DrawArc) {
            const auto& oa = calls[i + 1].numbers;
            const auto& ob = calls[i + 2].numbers;
            sectors.push_back({calls[i].color, {oa[0], oa[1]}, {oa[2], oa[3]}, {ob[2], ob[3]}});
        }
    }
    return sectors;
}

// Centres of the large O trail dots, in drawing order.
std::vector<Point> TrailDotsOfO(const RecordingSurface& surface) {
    std::vector<Point> dots;
    for (const SurfaceCall& call : surface.callsOf(Op::DrawDot)) {
        if (call.color == kTrailO) {
            dots.push_back({call.numbers[0], call.numbers[1]});
        }
    }
    return dots;
}

// Through a volatile float: GCC 12 at -O2 folds a float round trip inside a braced initialiser.
double AsFloat(double v) {
    const volatile float narrowed = static_cast<float>(v);
    return narrowed;
}

// The recorded coordinates have float precision, so a pose computed in double must be narrowed
// before EXPECT_EQ can compare the two.
Point Narrowed(Point p) {
    return {AsFloat(p.x), AsFloat(p.y)};
}

// The tolerance leaves room for the rounding to float: near 10 that is at most about 5e-7, well
// within 1e-5.
void ExpectNear(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
}

// The 120-degree preset: A at 60 degrees, so the tip about O ends at 60 and about A at 150.
class RendererTest : public ::testing::Test {
  protected:
    // The box is ticked before the first render, since a tick by itself draws nothing.
    RendererTest() : shape(60) { shape.session.TrailBoxSet(TrailBox::O, true); }

    void Render(int step) { shape.ShowStep(step); }
    std::vector<DrawnSector> sectors() const { return Sectors(shape.surface); }

    DecidedShape shape;
};

TEST_F(RendererTest, BoundariesOfTheShape) {
    EXPECT_EQ(shape.state().startAngle, 60.0);
    // A quarter turn about A follows the first tip, 60 + 90 = 150; the 120 degrees of the roll
    // then end at 270.
    EXPECT_EQ(shape.state().rollStartStep, 150.0);
}

TEST_F(RendererTest, EveryRenderStartsWithAClearAndRecordsTheStep) {
    for (const int step : {1, 0, 59, 60, 200, 270, 360}) {
        Render(step);
        ASSERT_FALSE(shape.surface.calls().empty());
        EXPECT_EQ(shape.surface.calls().front().op, Op::Clear) << step;
        EXPECT_EQ(shape.state().step, step);
        EXPECT_EQ(shape.controls.text1, std::to_string(step));
    }
}

TEST_F(RendererTest, StepZeroShowsOnlyTheStartFigure) {
    Render(1);
    // Coming back from step 1 also shows that nothing of the earlier picture stays in the
    // recording.
    Render(0);
    const auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].color, StepColor(0));
    ExpectNear(drawn[0].a, shape.state().startFigure.a, "A of the start figure");
    EXPECT_TRUE(TrailDotsOfO(shape.surface).empty());
}

TEST_F(RendererTest, StepInTheTipAboutO) {
    Render(59);
    const auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].color, StepColor(59));
    EXPECT_EQ(TrailDotsOfO(shape.surface).size(), 6u) << "samples at 0, 10, ..., 50";
}

TEST_F(RendererTest, FirstStepOfTheTipAboutAIsAZeroTurn) {
    // Step 60 already belongs to the tip about A, turned by 60 - 60 = 0 degrees, so the current
    // pose covers the snapshot that closes the tip about O. A snapshot has the colour of the step
    // at which its phase ends.
    Render(60);
    const auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].color, StepColor(60));
    EXPECT_EQ(drawn[1].color, StepColor(60));
    ExpectNear(drawn[0].a, {4, 0}, "the snapshot lies with OA on the ground");
    ExpectNear(drawn[1].o, drawn[0].o, "current pose on the snapshot");
    ExpectNear(drawn[1].b, drawn[0].b, "current pose on the snapshot");
}

TEST_F(RendererTest, EndOfTheTipAboutAStandsOAboveA) {
    Render(150);
    const auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].color, StepColor(150));
    // OA lay on the ground from (2, 0) to (4, 0); the turn of 150 - 60 = 90 degrees about A lifts
    // O to the height of the radius, 2.
    ExpectNear(drawn[1].o, {4, 2}, "O above A");
    ExpectNear(drawn[1].a, {4, 0}, "A on the ground");
}

TEST_F(RendererTest, RollingStepsDrawBothSnapshotsAndTheRollingPose) {
    Render(151);
    auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, StepColor(60));
    EXPECT_EQ(drawn[1].color, StepColor(150));
    EXPECT_EQ(drawn[2].color, StepColor(151));
    const Figure pose = RollingPose(shape.state(), 151);
    // One degree in radians: with radius 2 the centre moves on by 2 * p a step, and step 151 is
    // one step past the start of the roll at x = 4.
    const double p = std::numbers::pi / 180;
    EXPECT_DOUBLE_EQ(pose.o.x, 4 + 2 * p);
    EXPECT_EQ(drawn[2].o, Narrowed(pose.o));

    Render(175);
    const auto dots = TrailDotsOfO(shape.surface);
    // 7 samples of the tip about O, 10 of the tip about A, then the roll at 150, 160, 170.
    ASSERT_EQ(dots.size(), 7u + 10u + 3u);
    // The 7 + 10 dots of the tips come first, so the roll begins at index 17. Both ends of a tip
    // are sampled, 0 to 60 and 60 to 150 by tens, so the poses at 60 and 150 each have two dots.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dots[17 + k], Narrowed(RollingPose(shape.state(), 150.0 + 10 * k).o)) << k;
    }
}

TEST_F(RendererTest, TipAboutBStartsOnTheLastRollingPoseAndEndsOnTheGround) {
    Render(269);
    EXPECT_EQ(sectors().size(), 3u);

    // Here the fourth sector appears: drawn[2] is now the snapshot at the end of the roll, and
    // drawn[3] the pose turning about B, so far by 270 - 270 = 0 degrees.
    Render(270);
    auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[2].color, StepColor(270));
    EXPECT_EQ(drawn[3].color, StepColor(270));
    ExpectNear(drawn[3].o, drawn[2].o, "zero turn about B");

    Render(360);
    drawn = sectors();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[3].color, StepColor(360));
    // In radians, so the roll lays an arc of 2 * c on the ground from x = 4. For 120 degrees c is
    // about 2.094: B touches down at about 8.189, and O comes to rest one radius further, at about
    // 10.189.
    const double c = shape.state().centralAngle;
    ExpectNear(drawn[3].o, {6 + 2 * c, 0}, "O on the ground");
    ExpectNear(drawn[2].b, {4 + 2 * c, 0}, "B touched the ground at the end of the roll");
}

TEST_F(RendererTest, TheSameStepGivesTheSameCallsWhateverCameBefore) {
    Render(200);
    const auto alone = shape.surface.calls();
    // Step 200 is reached backwards from 201 each time, so dots or snapshots piling up from render
    // to render would make the lists differ.
    for (const int before : {0, 359, 30, 200}) {
        Render(before);
        Render(201);
        Render(200);
        EXPECT_EQ(shape.surface.calls(), alone) << "after " << before;
    }
}

TEST_F(RendererTest, TrailBoxesShowFromTheNextRender) {
    Render(100);
    const auto before = shape.surface.calls();
    shape.CheckTrails(true);
    EXPECT_EQ(shape.surface.calls(), before);
    Render(101);
    Render(100);
    // A strict comparison: the dots alone must outnumber all the calls of the earlier render,
    // which had O's dots among them.
    EXPECT_GT(shape.surface.callsOf(Op::DrawDot).size(), before.size());
}

TEST(RendererEdgeTest, SemicircleStepOneTipsAboutA) {
    // With A at 0 degrees the tip about O has no length, so step 1 is already in the tip about A
    // and the snapshot is the unturned start figure.
    DecidedShape shape(0);
    shape.session.TrailBoxSet(TrailBox::O, true);
    shape.ShowStep(1);
    const auto drawn = Sectors(shape.surface);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].color, StepColor(0)) << "the tip about O is empty";
    EXPECT_EQ(drawn[0].a, Narrowed(DefaultFigure().a));
    // A negative angle turns clockwise, which lifts O up and over A to the right.
    const Figure turned =
        RotateFigure(DefaultFigure(), DefaultFigure().a, shape.state().pi * (-1.0 / 180.0));
    EXPECT_EQ(drawn[1].color, StepColor(1));
    EXPECT_EQ(drawn[1].o, Narrowed(turned.o));
    EXPECT_EQ(TrailDotsOfO(shape.surface).size(), 1u + 1u) << "one sample of each tip";
}

TEST(RendererEdgeTest, RollingPoseAtTheStartOfTheRoll) {
    DecidedShape shape(0);
    const Figure pose = RollingPose(shape.state(), shape.state().rollStartStep);
    EXPECT_EQ(pose.o, (Point{4, 2}));
    EXPECT_EQ(pose.a, (Point{4, 0}));
    // B ends a half turn from A, where sine and cosine may round; doubles just above 4 lie about
    // 8.9e-16 apart, so one such step passes and two do not.
    EXPECT_NEAR(pose.b.x, 4, 1e-15);
    EXPECT_NEAR(pose.b.y, 4, 1e-15);
}

// A bar at 361, which the real bar cannot hold.
struct BarPastTheEnd final : ControlPanel {
    bool trailChecked(TrailBox) const override { return false; }
    int stepBarValue() const override { return 361; }
    // Ignored, so the bar still reads 361 whatever is written to it.
    void setStepBarValue(int) override {}
    std::string stepText() const override { return text; }
    void setStepText(const std::string& t) override { text = t; }
    int speedBarValue() const override { return 0; }
    std::string text;
};

TEST(RendererEdgeTest, AStepAboveTheEndLeavesOnlyTheClearedSurface) {
    DecidedShape shape(90);
    // A copy, so rendering through this scene leaves the shape's own state alone.
    FigureState state = shape.state();
    BarPastTheEnd bar;
    Scene scene{state, shape.surface, bar};
    // Drops what was recorded before, so the single call counted below comes from RenderStep.
    shape.surface.forget();
    RenderStep(scene, bar);
    ASSERT_EQ(shape.surface.calls().size(), 1u);
    EXPECT_EQ(shape.surface.calls()[0].op, Op::Clear);
}

}  // namespace
}  // namespace korvanto
