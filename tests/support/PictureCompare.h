// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <string>

#include "geometry/Point.h"

namespace korvanto {
class ViewMapping;
}

// The one place the tests compare pictures and read their pixels.
namespace korvanto::testing {

// The pixel of `picture` (at the mapping's device pixel ratio) where the world point falls.
QRgb PixelAt(const QImage& picture, const ViewMapping& mapping, Point world);

// How many pixels two pictures differ in; -1 when their sizes differ.
long DifferingPixels(const QImage& a, const QImage& b);

// Empty when the two are the same pixels; otherwise how many differ and where.
std::string PictureDifference(const QImage& shown, const QImage& expected);

// Pixels where two pictures of the same size differ by more than anti-aliasing explains:
// neither pixel lies within the colours at and around the same place in the other picture
// (one pixel each way), widened by `slack` for the rounding of blends. So an edge may fall a
// pixel apart or be smoothed otherwise; a missing or misplaced shape differs inside it, where
// both neighbourhoods are plain.
int PixelsBeyondAntialiasing(const QImage& expected, const QImage& actual, int slack = 24);

}  // namespace korvanto::testing
