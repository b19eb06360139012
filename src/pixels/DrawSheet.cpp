// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/DrawSheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pixels/TextSize.h"

namespace korvanto {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Turns each sheet item into calls on the surface, one operator() per kind for std::visit.
// Positions go out in millimetres through the surface's scale, while pen widths and font sizes are
// converted to pixels or points here. Every operator() sets the pen before it draws, since the
// surface keeps the width the item before left.
class SheetOnPixels {
  public:
    SheetOnPixels(const Sheet& sheet, DeferredSurface& surface)
        : surface_(surface), height_(sheet.height), perMm_(surface.ClientWidth() / sheet.width) {
        // The world is the sheet in millimetres, y up as the surface takes it.
        surface_.SetScale(0.0, sheet.height, sheet.width, 0.0);
        // This also forgets the calls the surface kept, so nothing drawn earlier shows under the
        // sheet.
        surface_.SetBackground(kWhite);
    }

    void operator()(const SheetFill& fill) {
        surface_.SetPenWidth(1);
        surface_.FillBox(X(fill.rect.left), Y(fill.rect.top), X(fill.rect.right),
                         Y(fill.rect.bottom), fill.color);
    }

    void operator()(const SheetStroke& stroke) {
        surface_.SetPenWidth(Pixels(stroke.width));
        if (stroke.kind == SheetStroke::Kind::Line) {
            const double dx = stroke.to.x - stroke.from.x;
            const double dy = stroke.to.y - stroke.from.y;
            const double length = std::hypot(dx, dy);
            const auto at = [&](double d) {
                // A stroke of no length stays at its start instead of dividing by zero.
                const double f = length > 0.0 ? d / length : 0.0;
                return SheetPoint{stroke.from.x + dx * f, stroke.from.y + dy * f};
            };
            for (const DashPiece& piece : DashPieces(length, stroke.style)) {
                const SheetPoint p = at(piece.from);
                const SheetPoint q = at(piece.to);
                if (piece.to - piece.from < kDotPiece) {
                    surface_.DrawDot(X(p.x), Y(p.y), stroke.color);
                } else {
                    surface_.DrawLine(X(p.x), Y(p.y), X(q.x), Y(q.y), stroke.color);
                }
            }
            return;
        }
        // Dashes are measured along the arc, so a distance over the radius is an angle: 5 mm along
        // a radius of 10 mm is 0.5 radians past the start.
        const double length = stroke.radius * stroke.span;
        for (const DashPiece& piece : DashPieces(length, stroke.style)) {
            const double from = stroke.start + piece.from / stroke.radius;
            const double to = stroke.start + piece.to / stroke.radius;
            if (piece.to - piece.from < kDotPiece) {
                surface_.DrawDot(X(stroke.centre.x + stroke.radius * std::cos(from)),
                                 Y(stroke.centre.y - stroke.radius * std::sin(from)), stroke.color);
                continue;
            }
            // In halves at most: an arc of a whole turn would end where it starts.
            const int parts = static_cast<int>(std::ceil((to - from) / std::numbers::pi));
            for (int i = 0; i < parts; ++i) {
                const double a = from + (to - from) * i / parts;
                const double b = from + (to - from) * (i + 1) / parts;
                surface_.DrawArc(X(stroke.centre.x), Y(stroke.centre.y),
                                 static_cast<float>(stroke.radius), stroke.color, Angle(a),
                                 Angle(b));
            }
        }
    }

    void operator()(const SheetMark& mark) {
        const SheetPoint p = mark.at;
        switch (mark.shape) {
            case MarkShape::Disc:
                surface_.SetPenWidth(Pixels(mark.size));
                surface_.DrawDot(X(p.x), Y(p.y), mark.color);
                break;
            case MarkShape::Square: {
                // A box's outline is drawn half a pixel outside its edges.
                const double half = mark.size / 2.0 - 0.5 / perMm_;
                surface_.SetPenWidth(1);
                surface_.FillBox(X(p.x - half), Y(p.y - half), X(p.x + half), Y(p.y + half),
                                 mark.color);
                break;
            }
            case MarkShape::Triangle: {
                const TriangleCorners t = TriangleOf(mark);
                surface_.SetPenWidth(Pixels(TriangleLineWidth(mark)));
                for (int i = 0; i < 3; ++i) {
                    const SheetPoint a = t.corners[i];
                    // The remainder closes the outline: the edges run 0 to 1, 1 to 2 and 2 to 0.
                    const SheetPoint b = t.corners[(i + 1) % 3];
                    surface_.DrawLine(X(a.x), Y(a.y), X(b.x), Y(b.y), mark.color);
                }
                break;
            }
        }
    }

    void operator()(const SheetText& text) {
        surface_.SetPenWidth(1);
        surface_.SetFontName(text.face);
        surface_.SetFontSize(
            static_cast<float>(text.size * perMm_ * kPointsPerInch / kDotsPerInch));
        surface_.SetTextColor(text.color);
        // Measured only after the font is set, because the ascent is that of the current font. The
        // sheet gives the baseline and the surface wants the top: 12 pixels at 4 per millimetre
        // are 3 mm, so a baseline at 50 puts the top at 47.
        const double ascent = surface_.textAscent(text.text) / perMm_;
        surface_.SetTextPosition(X(text.origin.x), Y(text.origin.y - ascent));
        surface_.PrintText(text.text);
    }

    void Finish() { surface_.SetPenWidth(1); }

  private:
    // Never less than 1, so a hairline still paints: 0.05 mm at 4 pixels per millimetre rounds to
    // 0 and becomes 1.
    int Pixels(double millimetres) const {
        return std::max(1, static_cast<int>(std::lround(millimetres * perMm_)));
    }
    static float X(double x) { return static_cast<float>(x); }
    // Sheet y grows downwards and the world's upwards: on a sheet 200 high, 10 becomes 190.
    float Y(double y) const { return static_cast<float>(height_ - y); }
    // Brings an angle into one turn from 0. std::fmod keeps the sign, so -pi/2 needs a turn added
    // to become 3 pi/2.
    static float Angle(double radians) {
        double a = std::fmod(radians, kTwoPi);
        if (a < 0.0) {
            a += kTwoPi;
        }
        return static_cast<float>(a);
    }

    // Not owned. Declared before perMm_, whose initialiser reads it.
    DeferredSurface& surface_;
    double height_;
    double perMm_;
};

}  // namespace

void DrawSheet(const Sheet& sheet, DeferredSurface& surface) {
    // Returns before the surface is touched, so its old picture stays; the width is also a divisor
    // in the constructor.
    if (sheet.width <= 0.0 || sheet.height <= 0.0) {
        return;
    }
    SheetOnPixels drawer(sheet, surface);
    // In the sheet's order, so later items paint over earlier ones. A surface that defers only
    // keeps these calls until BringUpToDate().
    for (const SheetItem& item : sheet.items) {
        std::visit(drawer, item);
    }
    drawer.Finish();
}

}  // namespace korvanto
