// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/ShapeDecision.h"

#include <cstdio>

#include "geometry/Angles.h"
#include "scene/ApplyViewWindow.h"
#include "scene/SectorDrawing.h"

namespace korvanto {

std::string FormatSignificant15(double value) {
    char buffer[64];
    // Fifteen digits absorb rounding noise from the trip through radians: 119.99999999999999
    // becomes "120".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    // %g drops trailing zeros and a bare point by itself.
    return std::string(buffer);
}

std::string DecideShape(Scene& scene) {
    FigureState& state = scene.state;
    DrawingSurface& surface = scene.surface;
    state.dragState = DragState::Decided;
    state.viewLeft = -1.0;
    state.viewRight = 15.0;
    ApplyViewWindow(state, surface);
    // Persistent drawing is switched on for this one sector only, so later drawing does not land
    // in that layer.
    surface.SetPersistent(true);
    DrawSector(scene, state.figure, 0.0);
    surface.SetPersistent(false);
    state.startFigure = state.figure;

    const double a = ArcStartAngle(state.figure, state.pi);
    state.startAngle = (a / state.pi) * 180.0;
    state.rollStartStep = state.startAngle + 90.0;
    // Takes B to lie at 180 degrees from O, so the sector spans the rest: a start of 60 gives
    // rollStartStep 150 and a central angle of 120 degrees.
    state.centralAngle = state.pi * ((180.0 - state.startAngle) / 180.0);
    return FormatSignificant15(state.centralAngle / state.pi * 180.0);
}

}  // namespace korvanto
