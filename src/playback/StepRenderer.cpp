// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/StepRenderer.h"

#include <cmath>
#include <string>

#include "scene/Rotation.h"
#include "scene/SectorDrawing.h"
#include "scene/TrailMarks.h"

namespace korvanto {

// Worked out directly from q, so no error builds up from frame to frame. The circle has radius 2
// and rolls on y = 0: O advances by the arc length 2p while A follows a cycloid from (4, 0). After
// 90 degrees O is at (4 + pi, 2) and A at (2 + pi, 2).
Figure RollingPose(const FigureState& state, double q) {
    const double c = state.centralAngle;
    const double p = state.pi * ((q - state.rollStartStep) / 180.0);
    const Point o{4.0 + 2.0 * p, 2.0};
    const Point a{4.0 + (2.0 * p - 2.0 * std::sin(p)), 2.0 - 2.0 * std::cos(p)};
    const double dx = a.x - o.x;
    const double dy = a.y - o.y;
    // B is A turned about O by the central angle, which is in radians.
    const Point b{o.x + dx * std::cos(c) - dy * std::sin(c),
                  o.y + dy * std::cos(c) + dx * std::sin(c)};
    return Figure{o, a, b};
}

namespace {

// Snapshot and trail of the whole tip about O; leaves the end pose, unclamped, in figure.
void SummariseTipAboutO(Scene& scene) {
    FigureState& state = scene.state;
    const double theta1 = state.pi * (-state.startAngle / 180.0);
    RotateAndDraw(scene, state.startFigure, state.startFigure.o, theta1, state.startAngle);
    TraceRotation(scene, state.startFigure, state.startFigure.o, theta1);
    // The tip about A starts from this pose, so this summary must run first.
    state.figure = state.rotatedFigure;
}

// Snapshot and trail of the whole 90-degree tip about A, from the pose left in figure.
void SummariseTipAboutA(Scene& scene) {
    FigureState& state = scene.state;
    const double quarterTurn = (-90.0 / 180.0) * state.pi;
    RotateAndDraw(scene, state.figure, state.figure.a, quarterTurn, state.rollStartStep);
    TraceRotation(scene, state.figure, state.figure.a, quarterTurn);
}

// Trail marks of the rolling arc at rollStartStep, +10, ... while not past `last`.
void MarkRollingTrail(Scene& scene, double last) {
    FigureState& state = scene.state;
    // With rollStartStep 150 and `last` 175 the marks fall at 150, 160 and 170. The loop leaves
    // `state.figure` at the last marked pose.
    for (double i = state.rollStartStep; i <= last; i = i + 10.0) {
        state.figure = RollingPose(state, i);
        DrawTrailMarks(scene, state.figure);
    }
}

}  // namespace

void RenderStep(Scene& scene, ControlPanel& controls) {
    FigureState& state = scene.state;
    const int value = controls.stepBarValue();
    state.step = static_cast<std::int16_t>(value);
    controls.setStepText(std::to_string(value));
    scene.surface.Clear();

    const double s = value;
    // The order of the tests matters: step 270 goes to the tip about B, with a turn of 0, which
    // leaves the last branch the steps between rollStartStep and 270. A value above 360 leaves the
    // surface cleared.
    if (s == 0.0) {
        DrawSector(scene, state.startFigure, 0.0);
    } else if (s < state.startAngle) {
        const double theta = (-s / 180.0) * state.pi;
        RotateAndDraw(scene, state.startFigure, state.startFigure.o, theta, s);
        TraceRotation(scene, state.startFigure, state.startFigure.o, theta);
    } else if (s <= state.rollStartStep) {
        SummariseTipAboutO(scene);
        // Only the turn beyond the first tip: with startAngle 60, step 100 gives -40 degrees.
        const double theta = state.pi * (-(s - state.startAngle) / 180.0);
        RotateAndDraw(scene, state.figure, state.figure.a, theta, s);
        TraceRotation(scene, state.figure, state.figure.a, theta);
    } else if (s >= 270.0 && s <= 360.0) {
        SummariseTipAboutO(scene);
        SummariseTipAboutA(scene);
        state.figure = RollingPose(state, 270.0);
        DrawSector(scene, state.figure, 270.0);
        // Copied because MarkRollingTrail overwrites `state.figure`, while the tip about B needs
        // the pose at 270.
        const Figure endOfRoll = state.figure;
        MarkRollingTrail(scene, 270.0);
        const double theta = ((270.0 - s) / 180.0) * state.pi;
        RotateAndDraw(scene, endOfRoll, endOfRoll.b, theta, s);
        TraceRotation(scene, endOfRoll, endOfRoll.b, theta);
    } else if (s <= 360.0) {
        SummariseTipAboutO(scene);
        SummariseTipAboutA(scene);
        state.figure = RollingPose(state, s);
        // Drawn before the marks, which move `state.figure` off the pose of s.
        DrawSector(scene, state.figure, s);
        MarkRollingTrail(scene, s);
    }
}

}  // namespace korvanto
