// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace korvanto {

// The world rectangle a client area shows, as its edges.
struct ViewEdges {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    friend bool operator==(const ViewEdges&, const ViewEdges&) = default;
};

// Fits the world x range [left, right] to the client width, keeps world units square, and puts
// the ground line at 80 % of the height. A client area without width or height has no
// proportions to fit: nothing then.
std::optional<ViewEdges> ViewWindowFor(double left, double right, double clientWidth,
                                       double clientHeight);

}  // namespace korvanto
