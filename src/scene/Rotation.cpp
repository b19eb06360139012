// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Rotation.h"

#include <cmath>

#include "scene/SectorDrawing.h"
#include "scene/TrailMarks.h"

namespace korvanto {

// Turns a figure rigidly about a pivot and leaves the result in the state's rotatedFigure, drawn
// as a sector or sampled as trail dots. Each vertex is taken relative to the pivot, rotated and
// shifted back, always from the source pose, so rounding does not build up from sample to sample.
Figure RotateFigure(const Figure& source, Point pivot, double angle) {
    const double dxO = source.o.x - pivot.x, dyO = source.o.y - pivot.y;
    const double dxA = source.a.x - pivot.x, dyA = source.a.y - pivot.y;
    const double dxB = source.b.x - pivot.x, dyB = source.b.y - pivot.y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const auto turn = [&](double dx, double dy) {
        return Point{(dx * c - dy * s) + pivot.x, (dx * s + dy * c) + pivot.y};
    };
    return Figure{turn(dxO, dyO), turn(dxA, dyA), turn(dxB, dyB)};
}

// The clamped pose is what stays in the state as well as what is drawn; only A's height changes,
// so OA can come out shorter than OB.
void RotateAndDraw(Scene& scene, Figure source, Point pivot, double angle, double colorStep) {
    Figure& rotated = scene.state.rotatedFigure;
    rotated = RotateFigure(source, pivot, angle);
    if (rotated.a.y < 0.0) {
        rotated.a.y = 0.0;
    }
    DrawSector(scene, rotated, colorStep);
}

void TraceRotation(Scene& scene, Figure source, Point pivot, double angle) {
    FigureState& state = scene.state;
    const double fullTurn = angle;
    const double extent = ((-fullTurn) / state.pi) * 180.0;
    // Clockwise angles are negative, so extent is positive for them: -0.5 rad gives about 28.6
    // degrees and marks at 0, 10 and 20. A positive angle marks nothing.
    for (int i = 0; i <= extent; i += 10) {
        const double sample = ((-i) * state.pi) / 180.0;
        state.rotatedFigure = RotateFigure(source, pivot, sample);
        DrawTrailMarks(scene, state.rotatedFigure);
    }
    state.rotatedFigure = RotateFigure(source, pivot, fullTurn);
}

}  // namespace korvanto
