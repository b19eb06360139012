// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "form/PanelContent.h"
#include "playback/StepRenderer.h"
#include "scene/Rotation.h"
#include "support/DecidedAt.h"

namespace korvanto {
namespace {

using testing::DecidedAt;

// Checks what the panel has to show again after an update, and whether the guide to O's path
// agrees with the drawn figure. In the first test the calls to Update build on one another: each
// set of flags is relative to the call before it, until Forget drops that state, so their order
// matters. The second test walks steps 0 to 360 for five angles and takes the expected position of
// O from RenderedO, which works it out from the rotation and rolling functions and not from the
// guide.
Language Japanese() {
    return *Language::OfCode("ja");
}

Language English() {
    return *Language::OfCode("en");
}

// O where the step renderer draws it at `step`, composed as the renderer composes its poses.
Point RenderedO(const FigureState& state, int step) {
    const Figure& start = state.startFigure;
    // Turning about O leaves O where it is but moves A, and the next turn pivots on that moved A.
    const Figure tipped = RotateFigure(start, start.o, state.pi * (-state.startAngle / 180.0));
    if (step <= state.rollStartStep) {
        // One step is one degree about A, counted from startAngle. Below startAngle the turn would
        // run backwards, so callers must not ask for O there; the guide test skips those steps.
        return RotateFigure(tipped, tipped.a, state.pi * (-(step - state.startAngle) / 180.0)).o;
    }
    if (step < 270) {
        return RollingPose(state, step).o;
    }
    const Figure rolled = RollingPose(state, 270.0);
    // Zero at step 270, so O carries on from the end of the roll without a jump; step 300 gives
    // -30 degrees and step 360 gives -90.
    return RotateFigure(rolled, rolled.b, ((270.0 - step) / 180.0) * state.pi).o;
}

TEST(PanelContentTest, WorkedOutAgainOnlyWhenWhatItShowsChanged) {
    PanelContent content;
    const FigureState setup;
    PanelContent::Changes changes =
        content.Update(LessonMode::Setup, setup, 0, Japanese(), WorkingShown::SoFar);
    EXPECT_TRUE(changes.readout);
    // Asserted, not expected, because the next line reads the first entry.
    ASSERT_EQ(content.readout().size(), 1u);
    EXPECT_EQ(content.readout()[0].text, Text(Japanese(), TextId::ExplainNotDecided));
    EXPECT_TRUE(content.working().empty());
    EXPECT_FALSE(content.guide());
    // Dragging A moves nothing the panel says.
    EXPECT_FALSE(
        content.Update(LessonMode::Setup, setup, 0, Japanese(), WorkingShown::SoFar).any());

    // Named for the central angle, which is 180 less the angle passed in: 180 - 120 = 60.
    const FigureState sixty = DecidedAt(120);
    changes = content.Update(LessonMode::Decided, sixty, 0, Japanese(), WorkingShown::SoFar);
    EXPECT_TRUE(changes.readout && changes.working);
    EXPECT_FALSE(
        content.Update(LessonMode::Decided, sixty, 0, Japanese(), WorkingShown::SoFar).any());
    // Inside phase 1 only where the roll stands changes; at its end its working appears.
    changes = content.Update(LessonMode::Decided, sixty, 1, Japanese(), WorkingShown::SoFar);
    EXPECT_TRUE(changes.readout);
    EXPECT_FALSE(changes.working);
    changes = content.Update(LessonMode::Decided, sixty, 120, Japanese(), WorkingShown::SoFar);
    EXPECT_TRUE(changes.readout && changes.working);
    // Only how much working is shown differs from the call before, so the readout must not be
    // reported.
    changes = content.Update(LessonMode::Decided, sixty, 120, Japanese(), WorkingShown::Whole);
    EXPECT_FALSE(changes.readout);
    EXPECT_TRUE(changes.working);
    changes = content.Update(LessonMode::Decided, sixty, 120, English(), WorkingShown::Whole);
    EXPECT_TRUE(changes.readout && changes.working);
    EXPECT_EQ(content.readout()[0].text, "Step 120 / 360");

    // Opened again, it is all shown again, whatever the panel showed when it closed.
    content.Forget();
    changes = content.Update(LessonMode::Setup, setup, 0, English(), WorkingShown::SoFar);
    // The working counts as changed although it is now empty: going blank is a change to be shown
    // too.
    EXPECT_TRUE(changes.readout && changes.working);
    EXPECT_TRUE(content.working().empty());
}

TEST(PanelContentTest, TheGuideIsOsArcWithItsCentreAndRadiusOrItsLineWhereTheRendererDrawsO) {
    // Central angles 60, 90, 120, 180 and 43 in turn.
    for (const double theta : {120.0, 90.0, 60.0, 0.0, 137.0}) {
        const FigureState state = DecidedAt(theta);
        const double c = 180.0 - theta;
        PanelContent content;
        for (int step = 0; step <= 360; ++step) {
            SCOPED_TRACE("central angle " + std::to_string(c) + ", step " + std::to_string(step));
            content.Update(LessonMode::Decided, state, step, Japanese(), WorkingShown::SoFar);
            const std::optional<PathGuide>& guide = content.guide();
            // Step 0 is named separately because with a startAngle of 0 the second comparison
            // would let it through.
            if (step == 0 || step < state.startAngle) {
                EXPECT_FALSE(guide) << "O stands still";
                continue;
            }
            ASSERT_TRUE(guide);
            const Point o = RenderedO(state, step);
            EXPECT_NEAR(guide->now.x, o.x, 1e-9);
            EXPECT_NEAR(guide->now.y, o.y, 1e-9);
            // The same limits as in RenderedO: rollStartStep still belongs to the arc about A, and
            // 270 already to the arc about B.
            if (step <= state.rollStartStep || step >= 270) {
                const bool aboutA = step <= state.rollStartStep;
                ASSERT_EQ(guide->kind, PathGuide::Kind::Arc);
                EXPECT_EQ(guide->centreLabel, aboutA ? "中心A" : "中心B");
                EXPECT_EQ(guide->radiusLabel, "半径2");
                EXPECT_EQ(guide->radius, 2.0);
                // B touches the ground one arc length beyond A: with radius 2 and a central angle
                // of 60 that is 4 + 2 × 60 × π / 180, about 6.09.
                const Point centre = aboutA ? Point{4, 0} : Point{4 + 2 * c * state.pi / 180, 0};
                EXPECT_NEAR(guide->centre.x, centre.x, 1e-9);
                EXPECT_NEAR(guide->centre.y, 0.0, 1e-12);
                // The quarter O goes round: from the ground to above the centre, or back down.
                EXPECT_NEAR(guide->fromDegrees, aboutA ? 180.0 : 90.0, 1e-9);
                EXPECT_NEAR(guide->toDegrees, aboutA ? 90.0 : 0.0, 1e-9);
            } else {
                ASSERT_EQ(guide->kind, PathGuide::Kind::Line);
                EXPECT_EQ(guide->from, (Point{4, 2}));
                // Rolling carries O as far as the arc is long, so the line ends directly above the
                // centre of the last arc.
                EXPECT_NEAR(guide->to.x, 4 + 2 * c * state.pi / 180, 1e-9);
                EXPECT_EQ(guide->lineLabel, "点Oは直線上を動く");
            }
        }
    }
}

}  // namespace
}  // namespace korvanto
