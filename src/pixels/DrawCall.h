// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "geometry/Point.h"
#include "pixels/PixelPoint.h"
#include "pixels/PixelRect.h"
#include "pixels/ViewMapping.h"
#include "scene/Color.h"

namespace korvanto {

// One drawing call in logical pixels, with everything that decides its pixels, and the device
// pixels it may paint. A surface that keeps the calls since the last clear compares them with
// these records and redraws only where they differ.
struct DrawCall {
    enum class Kind { Line, Box, Arc, Dot, Pixel, Text };

    Kind kind = Kind::Line;
    Color color;
    int penWidth = 1;
    // Line: its ends. Box: top-left and bottom-right corners. Arc and Dot: p1 is the centre.
    // Pixel: the top-left corner of the one logical pixel. Text: p1 is the baseline origin.
    PixelPoint p1;
    PixelPoint p2;
    double radius = 0.0;        // arcs and dots; an arc's may be negative, the circle is the same
    double startDegrees = 0.0;  // arcs: counter-clockwise on the screen
    double spanDegrees = 0.0;
    std::string text;
    std::string fontName;     // as the surface was given it; empty for the default font
    double fontPoints = 0.0;  // 0 for the default size
    PixelRect textBounds;     // the ink about the baseline origin, logical, as measured
    PixelRect footprint;      // device pixels the call may paint, clipped to the picture

    // The same pixels: the footprint follows from the rest.
    bool SameDrawing(const DrawCall& other) const;
};

// How the surface measured a text in its font, in logical pixels.
struct TextMeasurement {
    int ascent = 0;
    int lineHeight = 0;
    PixelRect bounds;  // the ink about the baseline origin
};

// The calls of the drawing operations, mapped by `view`; angles in radians as the surface takes
// them.
DrawCall LineCall(const ViewMapping& view, Point from, Point to, int penWidth, Color color);
DrawCall BoxCall(const ViewMapping& view, Point corner, Point opposite, int penWidth, Color color);
DrawCall ArcCall(const ViewMapping& view, Point centre, double radius, double start, double end,
                 int penWidth, Color color);
// Pen width 1 paints exactly the one pixel under the point; wider, a round dot.
DrawCall DotCall(const ViewMapping& view, Point at, int penWidth, Color color);
// The text with its top-left corner at `topLeft`.
DrawCall TextCall(const ViewMapping& view, Point topLeft, const std::string& text,
                  const std::string& fontName, double fontPoints,
                  const TextMeasurement& measurement, Color color);

}  // namespace korvanto
