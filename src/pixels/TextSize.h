// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// Text is sized as on a 96 dpi screen whatever the picture's pixel ratio, as the program has
// always sized it: a point is 96/72 logical pixels.
inline constexpr double kDotsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;

constexpr double PointsToPixels(double points) {
    return points * kDotsPerInch / kPointsPerInch;
}

// The same resolution in dots per metre, whole, as pictures carry it.
inline constexpr int kDotsPerMeter = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
static_assert(kDotsPerMeter == 3780);

}  // namespace korvanto
