// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/SheetPainter.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

// Paints a sheet's items one after another through a QPainter, with one call operator for each
// kind of item, which std::visit picks in PaintSheet. Positions are in millimetres with y growing
// downwards and pass through P to become painter units; lengths such as widths and radii are
// multiplied by perMm_ where they are used. Dashes are cut into pieces here, so Qt only ever draws
// solid lines.
class SheetOnPainter {
  public:
    SheetOnPainter(QPainter& painter, double unitsPerMm, const QStringList& faces)
        : painter_(painter), perMm_(unitsPerMm), faces_(faces) {
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    void operator()(const SheetFill& fill) {
        painter_.fillRect(
            QRectF(P({fill.rect.left, fill.rect.top}), P({fill.rect.right, fill.rect.bottom})),
            ToQColor(fill.color));
    }

    void operator()(const SheetStroke& stroke) {
        const QColor colour = ToQColor(stroke.color);
        const double width = stroke.width * perMm_;
        // Leaves the painter without a pen and with a filled brush, so a piece drawn after a dot
        // has to set its own pen again.
        const auto dot = [&](SheetPoint at) {
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(colour);
            painter_.drawEllipse(P(at), width / 2.0, width / 2.0);
        };
        painter_.setBrush(Qt::NoBrush);
        if (stroke.kind == SheetStroke::Kind::Line) {
            const double dx = stroke.to.x - stroke.from.x;
            const double dy = stroke.to.y - stroke.from.y;
            const double length = std::hypot(dx, dy);
            const auto at = [&](double d) {
                // A line of no length keeps its pieces at its start instead of dividing by zero.
                const double f = length > 0.0 ? d / length : 0.0;
                return SheetPoint{stroke.from.x + dx * f, stroke.from.y + dy * f};
            };
            for (const DashPiece& piece : DashPieces(length, stroke.style)) {
                // A piece shorter than kDotPiece becomes a filled circle as wide as the stroke,
                // placed at the piece's start.
                if (piece.to - piece.from < kDotPiece) {
                    dot(at(piece.from));
                    continue;
                }
                painter_.setPen(Pen(colour, width));
                painter_.drawLine(P(at(piece.from)), P(at(piece.to)));
            }
            return;
        }
        const double r = stroke.radius;
        const QRectF bounds(P({stroke.centre.x - r, stroke.centre.y - r}),
                            P({stroke.centre.x + r, stroke.centre.y + r}));
        // Pieces are measured along the arc in millimetres, and dividing by the radius turns them
        // back into radians: with radius 10 and span 1.5 the length is 15, and a piece from 3 to 6
        // begins 0.3 past the start and sweeps 0.3.
        for (const DashPiece& piece : DashPieces(r * stroke.span, stroke.style)) {
            const double from = stroke.start + piece.from / r;
            if (piece.to - piece.from < kDotPiece) {
                // The sine is subtracted because y grows downwards while angles run
                // counter-clockwise.
                dot({stroke.centre.x + r * std::cos(from), stroke.centre.y - r * std::sin(from)});
                continue;
            }
            // Qt's angles are degrees, counter-clockwise on the device: as on the paper.
            const double degrees = 180.0 / std::numbers::pi;
            QPainterPath arc;
            // Without this move, arcTo would first join the path's origin to the start of the arc
            // with a straight line.
            arc.arcMoveTo(bounds, from * degrees);
            arc.arcTo(bounds, from * degrees, (piece.to - piece.from) / r * degrees);
            painter_.setPen(Pen(colour, width));
            // A dot earlier in the same stroke leaves its brush set, and drawPath would fill the
            // arc with it.
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPath(arc);
        }
    }

    void operator()(const SheetMark& mark) {
        const QColor colour = ToQColor(mark.color);
        const double half = mark.size / 2.0;
        switch (mark.shape) {
            case MarkShape::Disc:
                painter_.setPen(Qt::NoPen);
                painter_.setBrush(colour);
                painter_.drawEllipse(P(mark.at), half * perMm_, half * perMm_);
                break;
            case MarkShape::Square:
                painter_.fillRect(QRectF(P({mark.at.x - half, mark.at.y - half}),
                                         P({mark.at.x + half, mark.at.y + half})),
                                  colour);
                break;
            case MarkShape::Triangle: {
                const TriangleCorners t = TriangleOf(mark);
                QPen pen = Pen(colour, TriangleLineWidth(mark) * perMm_);
                pen.setJoinStyle(Qt::RoundJoin);
                painter_.setPen(pen);
                painter_.setBrush(Qt::NoBrush);
                painter_.drawPolygon(
                    QPolygonF({P(t.corners[0]), P(t.corners[1]), P(t.corners[2])}));
                break;
            }
        }
    }

    void operator()(const SheetText& text) {
        QFont font;
        QStringList families = faces_;
        // The caller's faces come first, so the sheet's own face is used only where none of them
        // serves.
        families << QString::fromStdString(text.face);
        font.setFamilies(families);
        // Points of the device's own resolution, so that the em is the sheet's millimetres.
        const double dpi = painter_.device() ? painter_.device()->logicalDpiY() : 72.0;
        // For a size of 5 mm on a 300 dpi device with 300 / 25.4 units to the millimetre, this
        // gives about 14.17 points, which is 5 mm again. Without a device, 72 makes a point equal
        // to one unit.
        font.setPointSizeF(text.size * perMm_ * 72.0 / dpi);
        painter_.setFont(font);
        painter_.setPen(ToQColor(text.color));
        painter_.drawText(P(text.origin), QString::fromStdString(text.text));
    }

  private:
    QPointF P(SheetPoint p) const { return QPointF(p.x * perMm_, p.y * perMm_); }
    // Takes the width in painter units, already scaled. Round caps carry each piece half a width
    // beyond both its ends.
    static QPen Pen(const QColor& colour, double width) {
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }

    QPainter& painter_;
    double perMm_;
    QStringList faces_;
};

}  // namespace

void PaintSheet(const Sheet& sheet, QPainter& painter, double unitsPerMm,
                const QStringList& faces) {
    // Saved before the drawer is built, since its constructor already turns antialiasing on; the
    // restore also undoes the pens, brushes and fonts that the items set.
    painter.save();
    SheetOnPainter drawer(painter, unitsPerMm, faces);
    // The order of the items matters: later ones paint over earlier ones.
    for (const SheetItem& item : sheet.items) {
        std::visit(drawer, item);
    }
    painter.restore();
}

}  // namespace korvanto
