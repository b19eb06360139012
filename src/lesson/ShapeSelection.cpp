// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/ShapeSelection.h"

#include <cmath>

#include "scene/SectorDrawing.h"

namespace korvanto {

// With no option selected the loop changes nothing, and the current figure is simply redrawn after
// the clear.
void OptionClick(Scene& scene, const OptionGroup& options) {
    FigureState& state = scene.state;
    scene.surface.Clear();
    for (int i = 0; i < 4; ++i) {
        if (options.optionSelected(i)) {
            const double t = (kPresetAngles[i] / 180.0) * state.pi;
            state.figure.o = Point{2.0, 0.0};
            // Index 1 has t at 60 degrees, putting A at about (3, 1.732); with B at 180 degrees
            // the sector spans 120.
            state.figure.a = Point{2.0 * std::cos(t) + 2.0, 2.0 * std::sin(t)};
            state.figure.b = Point{0.0, 0.0};
            break;
        }
    }
    DrawSector(scene, state.figure, 0.0);
}

void ShapeMouseDown(FigureState& state) {
    if (state.dragState == DragState::Idle) {
        state.dragState = DragState::Dragging;
    }
}

void ShapeMouseUp(FigureState& state) {
    // Decided survives a button release; otherwise the next press could start a drag on the frozen
    // shape.
    if (state.dragState != DragState::Decided) {
        state.dragState = DragState::Idle;
    }
}

double DraggedAngle(Point o, double x, double y, double pi) {
    // Straight above O the quotient is undefined; the polar angle there is 90.
    if (x == o.x) {
        return 90.0;
    }
    double theta = std::floor(std::atan((y - o.y) / (x - o.x)) / pi * 180.0);
    // Left of O the slope is negative: a pointer at (1, 1) with O at (2, 0) gives -45, hence 135.
    if (theta < 0.0) {
        theta = theta + 180.0;
    }
    return theta;
}

void ShapeMouseMove(Scene& scene, OptionGroup& options, float pointerX, float pointerY) {
    FigureState& state = scene.state;
    const double x = pointerX;
    const double y = pointerY;
    // The pointer must be above the ground because atan gives opposite directions the same angle.
    if (!(y > 0.0 && state.dragState == DragState::Dragging)) {
        return;
    }
    const Point a = state.figure.a;
    const double d = std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y));
    // Distance is taken from A's current place, so a pointer that jumps too far leaves A behind
    // until it comes near again.
    if (!(d < kPickDistance)) {
        return;
    }
    options.deselectOptions();
    scene.surface.Clear();
    const Point o = state.figure.o;
    const double theta = DraggedAngle(o, x, y, state.pi);
    const double t = state.pi * (theta / 180.0);
    // Only the pointer's direction counts; A stays 2 units from O.
    state.figure.a = Point{2.0 * std::cos(t) + o.x, 2.0 * std::sin(t) + o.y};
    DrawSector(scene, state.figure, 0.0);
}

}  // namespace korvanto
