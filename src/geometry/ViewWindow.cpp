// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/ViewWindow.h"

#include <cmath>

namespace korvanto {

std::optional<ViewEdges> ViewWindowFor(double left, double right, double clientWidth,
                                       double clientHeight) {
    const double worldWidth = right - left;
    const double w = clientWidth;
    const double h = clientHeight;
    if (w == 0.0 || h == 0.0) {
        return std::nullopt;
    }
    // One scale serves both axes: 800 by 400 pixels showing x from -1 to 15 gives a height of 8,
    // so top 6.4 and bottom -1.6. Zero sizes must have returned before this division.
    const double worldHeight = std::abs(h) * worldWidth / std::abs(w);
    return ViewEdges{left, worldHeight * 0.8, right, worldHeight * -0.2};
}

}  // namespace korvanto
