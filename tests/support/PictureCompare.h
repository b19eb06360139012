// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace korvanto::testing {

// Pixels where two pictures of the same size differ by more than anti-aliasing explains:
// neither pixel lies within the colours at and around the same place in the other picture
// (one pixel each way), widened by `slack` for the rounding of blends. So an edge may fall a
// pixel apart or be smoothed otherwise; a missing or misplaced shape differs inside it, where
// both neighbourhoods are plain.
int PixelsBeyondAntialiasing(const QImage& expected, const QImage& actual, int slack = 24);

}  // namespace korvanto::testing
