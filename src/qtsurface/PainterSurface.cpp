// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/PainterSurface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pixels/DrawCall.h"
#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

// Fonts are sized and measured as on the window's 96 dpi pictures, whatever the device.
const QImage& At96Dpi() {
    // Built on the first call and shared from then on; one pixel is enough, as the image serves
    // only to carry a resolution.
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        SetTextResolution(i);
        return i;
    }();
    return image;
}

}  // namespace

// The painter is held by reference, so it must outlive the surface.
PainterSurface::PainterSurface(QPainter& painter, QSize size)
    : painter_(painter), view_(ViewMapping().WithPixels(size.width(), size.height(), 1.0)) {
    painter_.setRenderHint(QPainter::Antialiasing);
}

QPointF PainterSurface::WorldToPixel(double x, double y) const {
    return ToQPointF(view_.WorldToLogical({x, y}));
}

void PainterSurface::SetScale(double left, double top, double right, double bottom) {
    view_ = view_.WithWorld(left, top, right, bottom);
}

void PainterSurface::SetBackground(Color color) {
    // Stored first, because Clear paints with the stored colour.
    background_ = color;
    Clear();
}

void PainterSurface::Clear() {
    // The rectangle is in logical pixels, and the painter's transform carries it to the device.
    painter_.fillRect(QRectF(0, 0, view_.logicalWidth(), view_.logicalHeight()),
                      ToQColor(background_));
}

void PainterSurface::SetPenWidth(int pixels) {
    // Zero and negative widths become 1, so the halved widths below stay positive and DrawDot's
    // test for 1 catches them too.
    penWidth_ = std::max(1, pixels);
}

void PainterSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    const QPointF p = WorldToPixel(x1, y1);
    const QPointF q = WorldToPixel(x2, y2);
    if (p == q) {
        // A segment of no length is its round cap alone.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ToQColor(color));
        painter_.drawEllipse(p, penWidth_ / 2.0, penWidth_ / 2.0);
        return;
    }
    painter_.setPen(QPen(ToQColor(color), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(p, q);
}

void PainterSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    const QColor c = ToQColor(color);
    // The outline reaches half a pen width beyond the corners: with a pen of 4, a box from 10 to
    // 20 covers 8 to 22.
    painter_.setPen(QPen(c, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(c);
    // The corners may come in either order, and an upward world axis swaps top and bottom;
    // normalized() makes width and height positive.
    painter_.drawRect(QRectF(WorldToPixel(x1, y1), WorldToPixel(x2, y2)).normalized());
}

void PainterSurface::DrawArc(float cx, float cy, float radius, Color color, float start,
                             float end) {
    // The same arc as the window's: its centre, radius and angles as the call records them.
    const DrawCall call = ArcCall(view_, {cx, cy}, radius, start, end, penWidth_, color);
    // The sign of the radius is dropped here, so that the bounding square never has negative
    // sides.
    const double r = std::abs(call.radius);
    const QRectF bounds(call.p1.x - r, call.p1.y - r, 2 * r, 2 * r);
    // Qt's angles run counter-clockwise on the screen, the same sense as the y-up world.
    QPainterPath arc;
    // Without this move, arcTo would first draw a line from the path's origin to the start of the
    // arc.
    arc.arcMoveTo(bounds, call.startDegrees);
    arc.arcTo(bounds, call.startDegrees, call.spanDegrees);
    painter_.setPen(QPen(ToQColor(color), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A brush left over from an earlier box or dot would fill the area between the arc and its
    // chord.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(arc);
}

void PainterSurface::DrawDot(float x, float y, Color color) {
    const QPointF centre = WorldToPixel(x, y);
    // A point at (10.7, 4.2) fills the pixel from (10, 4) to (11, 5). Rounding down rather than
    // towards zero puts -0.3 in pixel -1, not 0.
    if (penWidth_ == 1) {
        // Exactly the one pixel under the point, as on the screen.
        painter_.fillRect(QRectF(std::floor(centre.x()), std::floor(centre.y()), 1, 1),
                          ToQColor(color));
        return;
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(color));
    painter_.drawEllipse(centre, penWidth_ / 2.0, penWidth_ / 2.0);
}

void PainterSurface::SetFontSize(float points) {
    font_.setPointSizeF(points);
}

void PainterSurface::SetFontName(const std::string& name) {
    font_.setFamily(QString::fromStdString(name));
}

void PainterSurface::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void PainterSurface::PrintText(const std::string& text) {
    // The image's resolution turns points into pixels: at 96 dpi, 12 points are 16 pixels.
    const QFont font(font_, &At96Dpi());
    const QFontMetrics metrics(font, &At96Dpi());
    const QPointF topLeft = WorldToPixel(textX_, textY_);
    QPainterPath outline;
    // The text position is the top left corner, but addText takes the baseline, hence the ascent:
    // a top of 100 and an ascent of 15 put the baseline at 115.
    outline.addText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), font,
                    QString::fromStdString(text));
    painter_.fillPath(outline, ToQColor(textColor_));
}

}  // namespace korvanto
