// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include "geometry/FigureState.h"

namespace korvanto::testing {

// The state a decision leaves for A at `theta` whole degrees about O = (2, 0), with B = (0, 0):
// the phase boundaries in the decision's order of operations, last bits and all
// (19 gives a startAngle of 19.000000000000004). For the layers below the lesson.
inline FigureState DecidedAt(double theta) {
    FigureState state;
    state.pi = 4.0 * std::atan(1.0);
    const double t = theta * state.pi / 180.0;
    state.startFigure =
        Figure{{2.0, 0.0}, {2.0 + 2.0 * std::cos(t), 2.0 * std::sin(t)}, {0.0, 0.0}};
    state.figure = state.startFigure;
    state.dragState = DragState::Decided;
    const double a = state.pi * (theta / 180.0);
    state.startAngle = (a / state.pi) * 180.0;
    state.rollStartStep = state.startAngle + 90.0;
    state.centralAngle = state.pi * ((180.0 - state.startAngle) / 180.0);
    return state;
}

}  // namespace korvanto::testing
