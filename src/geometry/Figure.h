// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/Point.h"

namespace korvanto {

// A sector O-A-B: centre O, arc ends A and B; the arc runs counter-clockwise from A to B.
struct Figure {
    Point o;
    Point a;  // the end the learner can drag before deciding
    Point b;

    friend bool operator==(const Figure&, const Figure&) = default;
};

// The semicircle lying on its diameter, arc over the top.
constexpr Figure DefaultFigure() {
    return Figure{{2.0, 0.0}, {4.0, 0.0}, {0.0, 0.0}};
}

}  // namespace korvanto
