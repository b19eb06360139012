// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixels/PixelPoint.h"
#include "pixels/PixelRect.h"
#include "pixels/PixelView.h"
#include "scene/Color.h"

namespace korvanto {

// Anti-aliased shapes written straight into an opaque picture in either channel order, in device
// pixels, touching only the pixels inside `clip`. Each pixel takes the colour by its coverage,
// estimated from the distance of its centre to the shape's outline over one pixel. A frame is
// mostly dots and short thick strokes, which these draw for a fraction of a painter path's cost,
// and their work shrinks with the clip when only a part of the picture is redrawn.

// The disc of `radius` about `centre`.
void FillDisc(const PixelView& image, PixelPoint centre, double radius, Color color,
              PixelRect clip);

// The segment from p to q, `width` wide with round caps.
void StrokeSegment(const PixelView& image, PixelPoint p, PixelPoint q, double width, Color color,
                   PixelRect clip);

// The arc of the circle of `radius` about `centre` from `startDegrees` through `spanDegrees`,
// counter-clockwise on the screen (y down), `width` wide with round caps.
void StrokeArc(const PixelView& image, PixelPoint centre, double radius, double startDegrees,
               double spanDegrees, double width, Color color, PixelRect clip);

// The rectangle from (left, top) to (right, bottom), its edges placed to 1/64 of a pixel and
// partly covered pixels blended by their share of it, as Qt's raster engine fills an outline.
// Edges on whole pixels fill exactly the pixels between them.
void FillRect(const PixelView& image, double left, double top, double right, double bottom,
              Color color, PixelRect clip);

// The colour through `mask`, whose alpha is the coverage, with its top-left pixel at (left, top).
void FillMask(const PixelView& image, const ConstPixelView& mask, int left, int top, Color color,
              PixelRect clip);

}  // namespace korvanto
