// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// A position in pixels, logical or device (the name of the variable says which), x to the right
// and y down from the top-left corner of the picture; pixel (i, j) spans [i, i + 1) x [j, j + 1).
struct PixelPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

}  // namespace korvanto
