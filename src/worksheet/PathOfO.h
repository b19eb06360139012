// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "geometry/FigureState.h"

namespace korvanto {

// A piece of the path O travels: a quarter turn about the point the sector stands on, or the
// straight run while the arc rolls. World units, y up; arcs counter-clockwise from `start`
// through `span` radians.
struct PathPiece {
    enum class Kind { Arc, Line };
    Kind kind = Kind::Line;
    Point from;  // where O is at the piece's start and end
    Point to;
    Point centre;  // arcs: the pivot, on the ground
    double radius = 0.0;
    double start = 0.0;
    double span = 0.0;
};

// The pieces of O's path from step 0 to `step` of a decided shape, as far as they go by then:
// O stays put while the sector tips about O, turns a quarter about A (4, 0), runs along y = 2
// while the arc rolls its central angle, and turns a quarter about B on the ground.
//
// The worksheet's answer draws these; the facts of the roll (the pieces' lengths and the
// working under the figure) belong with the mathematics of the roll, which can take this place.
std::vector<PathPiece> PathOfO(const FigureState& state, int step);

}  // namespace korvanto
