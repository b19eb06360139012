// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "geometry/Figure.h"

namespace korvanto {

// Where a drag of A stands. 2 is never used.
enum class DragState : std::int16_t {
    Idle = 0,
    Dragging = 1,
    Decided = 3,
};

// The window-level state: one per window, fields read and written directly by every handler.
struct FigureState {
    double viewLeft = 0.0;    // world x at the left edge; always -1 once applied
    double viewRight = 0.0;   // world x at the right edge; always 15 once applied
    double viewBottom = 0.0;  // world y at the bottom edge
    double viewTop = 0.0;     // world y at the top edge

    Figure figure{};         // the shape being chosen; the renderer's working pose after deciding
    Figure startFigure{};    // the pose at step 0
    Figure rotatedFigure{};  // result slot of the rotation routines

    double startAngle = 0.0;     // degrees: end of the tip about O
    double rollStartStep = 0.0;  // degrees: startAngle + 90, where the arc starts rolling
    double centralAngle = 0.0;   // radians
    double pi = 0.0;             // 4 * atan(1), set on every load

    DragState dragState = DragState::Idle;
    std::int16_t step = 0;  // degrees: the frame on screen, and the play loops' counter
};

}  // namespace korvanto
