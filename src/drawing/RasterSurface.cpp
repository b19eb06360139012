#include "drawing/RasterSurface.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace korvanto {

namespace {

QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// Fonts are sized as on a 96 dpi screen whatever the picture's ratio.
constexpr int kDotsPerMeterAt96Dpi = 3780;

}  // namespace

RasterSurface::RasterSurface(QSize size, qreal devicePixelRatio) {
    Resize(size, devicePixelRatio);
}

void RasterSurface::Resize(QSize size, qreal devicePixelRatio) {
    size_ = size.expandedTo(QSize(0, 0));
    devicePixelRatio_ = devicePixelRatio;
    persistent_ = NewPicture();
    visible_ = NewPicture();
}

QImage RasterSurface::NewPicture() const {
    const QSize device(static_cast<int>(std::ceil(size_.width() * devicePixelRatio_)),
                       static_cast<int>(std::ceil(size_.height() * devicePixelRatio_)));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio_);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(ToQColor(background_));
    return image;
}

QPointF RasterSurface::WorldToPixel(double x, double y) const {
    return QPointF((x - left_) * size_.width() / (right_ - left_),
                   (y - top_) * size_.height() / (bottom_ - top_));
}

QPointF RasterSurface::PixelToWorld(QPointF pixel) const {
    return QPointF(left_ + pixel.x() * (right_ - left_) / size_.width(),
                   top_ + pixel.y() * (bottom_ - top_) / size_.height());
}

double RasterSurface::PixelsPerWorldX() const {
    return size_.width() / (right_ - left_);
}

void RasterSurface::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

float RasterSurface::ClientWidth() const {
    return static_cast<float>(size_.width());
}

float RasterSurface::ClientHeight() const {
    return static_cast<float>(size_.height());
}

void RasterSurface::SetBackground(Color color) {
    background_ = color;
    persistent_.fill(ToQColor(color));
    visible_.fill(ToQColor(color));
}

void RasterSurface::Clear() {
    if (persistentMode_) {
        persistent_.fill(ToQColor(background_));
        visible_.fill(ToQColor(background_));
    } else {
        visible_ = persistent_.copy();
    }
}

void RasterSurface::SetPersistent(bool on) {
    persistentMode_ = on;
}

void RasterSurface::Repaint() {
    if (repaintHandler_) {
        repaintHandler_();
    }
}

void RasterSurface::SetPenWidth(int pixels) {
    penWidth_ = std::max(1, pixels);
}

void RasterSurface::Paint(const std::function<void(QPainter&)>& draw) {
    if (size_.isEmpty()) {
        return;
    }
    const auto paintOn = [&](QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    };
    paintOn(visible_);
    if (persistentMode_) {
        paintOn(persistent_);
    }
}

void RasterSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    const QPointF p1 = WorldToPixel(x1, y1);
    const QPointF p2 = WorldToPixel(x2, y2);
    const QPen pen(ToQColor(color), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Paint([&](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(p1, p2);
    });
}

void RasterSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    const QRectF box = QRectF(WorldToPixel(x1, y1), WorldToPixel(x2, y2)).normalized();
    const QPen pen(ToQColor(color), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    Paint([&](QPainter& painter) {
        painter.setPen(pen);
        painter.setBrush(ToQColor(color));
        painter.drawRect(box);
    });
}

void RasterSurface::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    const QPointF centre = WorldToPixel(cx, cy);
    const double r = radius * PixelsPerWorldX();
    const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    double span = static_cast<double>(end) - start;
    if (span < 0) {
        span += kTwoPi;
    }
    constexpr double kDegrees = 180 / std::numbers::pi;
    // Qt's angles run counter-clockwise on the screen, the same sense as the y-up world.
    QPainterPath path;
    path.arcMoveTo(bounds, start * kDegrees);
    path.arcTo(bounds, start * kDegrees, span * kDegrees);
    const QPen pen(ToQColor(color), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Paint([&](QPainter& painter) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    });
}

void RasterSurface::DrawDot(float x, float y, Color color) {
    const QPointF centre = WorldToPixel(x, y);
    const QColor fill = ToQColor(color);
    if (penWidth_ == 1) {
        // Exactly the one pixel under the point.
        const QRectF pixel(std::floor(centre.x()), std::floor(centre.y()), 1, 1);
        Paint([&](QPainter& painter) { painter.fillRect(pixel, fill); });
        return;
    }
    const double radius = penWidth_ / 2.0;
    Paint([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(centre, radius, radius);
    });
}

void RasterSurface::SetTextColor(Color color) {
    textColor_ = color;
}

void RasterSurface::SetFontSize(float points) {
    font_.setPointSizeF(points);
}

void RasterSurface::SetFontName(const std::string& name) {
    font_.setFamily(QString::fromStdString(name));
}

void RasterSurface::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void RasterSurface::PrintText(const std::string& text) {
    const QPointF topLeft = WorldToPixel(textX_, textY_);
    const QString string = QString::fromStdString(text);
    Paint([&](QPainter& painter) {
        painter.setFont(font_);
        painter.setPen(ToQColor(textColor_));
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent()),
                         string);
    });
}

}  // namespace korvanto
