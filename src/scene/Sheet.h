// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "scene/Color.h"

namespace korvanto {

// A sheet of paper as what is drawn on it, at its true size: millimetres from the sheet's
// top-left corner, x to the right and y down; angles in radians, counter-clockwise as seen on
// the paper. Every way a worksheet leaves the program (SVG, PDF, PNG, a printer) draws these
// same items in their order, and nothing else.
struct SheetPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const SheetPoint&, const SheetPoint&) = default;
};

struct SheetRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

// How a stroke is drawn along its length: what tells lines apart on a black-and-white copy.
enum class LineStyle { Solid, Dashed, Dotted, DashDot };

// What a mark is: what tells trails apart on a black-and-white copy. A triangle stands on its
// base, outlined.
enum class MarkShape { Disc, Square, Triangle };

// A straight line or an arc, with round caps, `width` across.
struct SheetStroke {
    enum class Kind { Line, Arc };
    Kind kind = Kind::Line;
    SheetPoint from;  // line
    SheetPoint to;
    SheetPoint centre;  // arc: from `start` counter-clockwise through `span`, both radians
    double radius = 0.0;
    double start = 0.0;
    double span = 0.0;
    double width = 0.0;
    Color color;
    LineStyle style = LineStyle::Solid;
};

// A mark `size` across, centred on its point.
struct SheetMark {
    SheetPoint at;
    MarkShape shape = MarkShape::Disc;
    double size = 0.0;
    Color color;
};

// One line of text starting at `origin` on its baseline, `size` the em.
struct SheetText {
    SheetPoint origin;
    std::string text;
    double size = 0.0;
    Color color;
    std::string face;
    // Where its ink may reach, for keeping other things clear of it; no output draws it.
    SheetRect box;
};

// A filled rectangle without an outline.
struct SheetFill {
    SheetRect rect;
    Color color;
};

using SheetItem = std::variant<SheetFill, SheetStroke, SheetMark, SheetText>;

struct Sheet {
    double width = 0.0;  // mm
    double height = 0.0;
    std::string title;  // of the document
    std::vector<SheetItem> items;
};

// The outline of a triangle mark `size` across: its three corners.
struct TriangleCorners {
    SheetPoint corners[3];
};
TriangleCorners TriangleOf(const SheetMark& mark);
// Of a triangle mark, the width of its outline.
double TriangleLineWidth(const SheetMark& mark);

// The pieces a stroke `length` long is drawn as in its style, as distances along it from its
// start; a piece of a hundredth of a millimetre is a dot. One piece, the whole length, when
// solid.
struct DashPiece {
    double from = 0.0;
    double to = 0.0;
};
std::vector<DashPiece> DashPieces(double length, LineStyle style);
// A piece shorter than this is drawn as a round dot, as wide as the stroke.
inline constexpr double kDotPiece = 0.05;
// The pattern itself, dash and gap lengths in turn from the start (empty when solid), with the
// round caps the pieces get counted in the gaps: for outputs that dash a path themselves.
std::vector<double> DashLengths(LineStyle style);

}  // namespace korvanto
