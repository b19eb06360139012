// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Sheet.h"

#include <algorithm>
#include <cmath>

namespace korvanto {

TriangleCorners TriangleOf(const SheetMark& mark) {
    // Equilateral, its centroid on the point: it looks centred there.
    const double side = mark.size;
    const double height = side * std::sqrt(3.0) / 2.0;
    const SheetPoint p = mark.at;
    return TriangleCorners{{{p.x, p.y - 2.0 * height / 3.0},
                            {p.x - side / 2.0, p.y + height / 3.0},
                            {p.x + side / 2.0, p.y + height / 3.0}}};
}

double TriangleLineWidth(const SheetMark& mark) {
    return mark.size / 6.0;
}

std::vector<double> DashLengths(LineStyle style) {
    // Millimetres of the centre line; a round cap reaches half the stroke's width into each gap,
    // so a gap stays open for any stroke under a millimetre. A dot is a dash of a hundredth of a
    // millimetre, its caps round it: some SVG readers draw no dash of no length at all.
    constexpr double kDot = 0.01;
    switch (style) {
        case LineStyle::Solid:
            return {};
        case LineStyle::Dashed:
            return {3.0, 2.0};
        case LineStyle::Dotted:
            return {kDot, 1.5 - kDot};
        case LineStyle::DashDot:
            return {3.5, 1.5, kDot, 1.5 - kDot};
    }
    return {};
}

std::vector<DashPiece> DashPieces(double length, LineStyle style) {
    const std::vector<double> pattern = DashLengths(style);
    if (pattern.empty()) {
        return {{0.0, length}};
    }
    std::vector<DashPiece> pieces;
    double at = 0.0;
    for (std::size_t i = 0; at <= length; i = (i + 2) % pattern.size()) {
        pieces.push_back({at, std::min(at + pattern[i], length)});
        at += pattern[i] + pattern[i + 1];
    }
    return pieces;
}

}  // namespace korvanto
