// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/RasterSurface.h"

#include "qtsurface/QtPixels.h"

namespace korvanto {

// Gives the DeferredSurface base what it asks for through overrides: the pixels of two QImages,
// glyph masks and text measurements. Resize replaces the pictures and drops what was cached for
// the old ones, and a font change drops the measurements.
RasterSurface::RasterSurface(QSize size, qreal devicePixelRatio, Redraw redraw)
    : DeferredSurface(redraw, BoxEdges::Blended) {
    Resize(size, devicePixelRatio);
}

void RasterSurface::Resize(QSize size, qreal devicePixelRatio) {
    // Negative sides become 0.
    size = size.expandedTo(QSize(0, 0));
    // The mapping comes first, because NewPicture takes its size and ratio from it.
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
    SetTextResolution(image);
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
        // A logical rectangle that covers a device one can reach past the client's edge, so it is
        // cut there.
        region += ToQRect(mapping().LogicalRectCovering(device).Intersected(client));
    }
    return region;
}

PixelView RasterSurface::Pixels(Picture picture) {
    return PixelsOf(ImageOf(picture));
}

LabelMask RasterSurface::MaskOf(const DrawCall& call) {
    const GlyphMasks::Mask& mask = masks_.MaskOf(call);
    return {PixelsOf(mask.coverage), mask.offset};
}

TextMeasurement RasterSurface::MeasureText(const std::string& text) {
    // Either picture would do, as NewPicture gives both the same resolution.
    return metrics_.Measure(text, font_, persistent_);
}

void RasterSurface::FontChanged() {
    font_ = FontOf(fontName(), fontPoints());
    // LabelMetrics doesn't compare fonts, so without this it would go on answering for the old
    // one.
    metrics_.Forget();
}

}  // namespace korvanto
