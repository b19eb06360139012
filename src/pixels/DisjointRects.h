// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "pixels/PixelRect.h"

namespace korvanto {

// Rectangles merged until no two overlap or nearly touch, so that each pixel is restored and
// redrawn once, and clusters of small marks become one rectangle. Empty ones are dropped.
std::vector<PixelRect> MergeIntoDisjoint(std::vector<PixelRect> rects);

// Total area of the rectangles.
long long TotalArea(const std::vector<PixelRect>& rects);

}  // namespace korvanto
