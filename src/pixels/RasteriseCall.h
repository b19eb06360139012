// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixels/DrawCall.h"
#include "pixels/PixelPoint.h"
#include "pixels/PixelRect.h"
#include "pixels/PixelView.h"
#include "pixels/ViewMapping.h"

namespace korvanto {

// Where a box's edges go: blended where the outline falls inside a pixel, as the desktop has
// always drawn them, or out to the whole pixels the outline touches, as the page has.
enum class BoxEdges { Blended, WholePixels };

// A label's coverage in device pixels, drawn once by the front end's own text renderer.
struct LabelMask {
    ConstPixelView coverage;  // alpha
    PixelPoint offset;        // of its top-left corner from the text's baseline origin, logical
};

// Draws a call of any kind but text with the coverage rasteriser into `image`, the device
// pixels of `view`, changing nothing outside `clip`.
void RasteriseCall(const PixelView& image, const ViewMapping& view, const DrawCall& call,
                   BoxEdges edges, const PixelRect& clip);

// Blends a text call's colour through its mask, placed on the nearest device pixel.
void RasteriseText(const PixelView& image, const ViewMapping& view, const DrawCall& call,
                   const LabelMask& mask, const PixelRect& clip);

// Anti-aliasing reaches a little beyond a text's measured ink: its mask holds that much more on
// every side, in logical pixels.
inline constexpr int kLabelMaskMargin = 2;

}  // namespace korvanto
