// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/RasterSurface.h"

#include <cmath>
#include <cstring>

#include "pixels/CoverageRaster.h"
#include "pixels/RasteriseCall.h"
#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// Fonts are sized as on a 96 dpi screen whatever the picture's ratio.
constexpr int kDotsPerMeterAt96Dpi = 3780;

void CopyPixels(const QImage& from, QImage& to, const PixelRect& rect) {
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    const qsizetype fromLine = from.bytesPerLine();
    const qsizetype toLine = to.bytesPerLine();
    const uchar* source = from.constBits() + rect.top * fromLine + rect.left * sizeof(QRgb);
    uchar* target = to.bits() + rect.top * toLine + rect.left * sizeof(QRgb);
    for (int row = 0; row < rect.height(); ++row) {
        std::memcpy(target + row * toLine, source + row * fromLine, rowBytes);
    }
}

}  // namespace

RasterSurface::RasterSurface(QSize size, qreal devicePixelRatio, Redraw redraw)
    : DeferredSurface(redraw) {
    Resize(size, devicePixelRatio);
}

void RasterSurface::Resize(QSize size, qreal devicePixelRatio) {
    size = size.expandedTo(QSize(0, 0));
    SetPixels(size.width(), size.height(), devicePixelRatio);
    persistent_ = NewPicture();
    visible_ = NewPicture();
    metrics_.Forget();
    masks_ = GlyphMasks(devicePixelRatio);
}

QImage RasterSurface::NewPicture() const {
    const PixelRect device = mapping().DeviceBounds();
    QImage image(device.width(), device.height(), QImage::Format_RGB32);
    image.setDevicePixelRatio(mapping().devicePixelRatio());
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(ToQColor(background()));
    return image;
}

void RasterSurface::Repaint() {
    BringUpToDate();
    if (repaintHandler_) {
        repaintHandler_();
    }
}

QRegion RasterSurface::TakeDamage() {
    QRegion region;
    const PixelRect client = mapping().LogicalBounds();
    for (const PixelRect& device : TakeDeviceDamage()) {
        region += ToQRect(mapping().LogicalRectCovering(device).Intersected(client));
    }
    return region;
}

void RasterSurface::Fill(Picture picture, Color color) {
    ImageOf(picture).fill(ToQColor(color));
}

void RasterSurface::RestoreFromLayer(const PixelRect& rect) {
    CopyPixels(persistent_, visible_, rect);
}

QPainter& RasterSurface::PainterOn(QImage& image, const PixelRect& clip) {
    if (painter_.isActive() && painter_.device() != &image) {
        painter_.end();
    }
    if (!painter_.isActive()) {
        painter_.begin(&image);
        painter_.setRenderHint(QPainter::Antialiasing);
        painterClip_ = mapping().DeviceBounds();
    }
    if (clip != painterClip_) {
        painterClip_ = clip;
        if (clip == mapping().DeviceBounds()) {
            painter_.setClipping(false);
        } else {
            // The painter works in logical pixels; the rounding maps this back to `clip`.
            const ViewMapping& view = mapping();
            painter_.setClipRect(QRectF(view.ToLogical(clip.left), view.ToLogical(clip.top),
                                        view.ToLogical(clip.width()),
                                        view.ToLogical(clip.height())));
        }
    }
    return painter_;
}

void RasterSurface::EndDrawing() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void RasterSurface::DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) {
    QImage& image = ImageOf(picture);
    const PixelView pixels = PixelsOf(image);
    if (RasteriseCall(pixels, mapping(), call, clip)) {
        return;
    }
    switch (call.kind) {
        case DrawCall::Kind::Box: {
            const QColor color = ToQColor(call.color);
            QPainter& painter = PainterOn(image, clip);
            painter.setPen(QPen(color, call.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(color);
            painter.drawRect(QRectF(ToQPointF(call.p1), ToQPointF(call.p2)));
            break;
        }
        case DrawCall::Kind::Pixel:
            PainterOn(image, clip)
                .fillRect(QRectF(ToQPointF(call.p1), QSizeF(1, 1)), ToQColor(call.color));
            break;
        case DrawCall::Kind::Text: {
            const GlyphMasks::Mask& mask = masks_.MaskOf(call);
            const QPoint topLeft = ToQPointF(mapping().LogicalToDevice({call.p1.x + mask.offset.x,
                                                                        call.p1.y + mask.offset.y}))
                                       .toPoint();
            FillMask(pixels, PixelsOf(mask.coverage), topLeft.x(), topLeft.y(), call.color, clip);
            break;
        }
        default:  // rasterised above
            break;
    }
}

TextMeasurement RasterSurface::MeasureText(const std::string& text) {
    return metrics_.Measure(text, font_, persistent_);
}

void RasterSurface::FontChanged() {
    font_ = FontOf(fontName(), fontPoints());
    metrics_.Forget();
}

}  // namespace korvanto
