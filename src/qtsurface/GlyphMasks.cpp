// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/GlyphMasks.h"

#include <QPainter>
#include <QRectF>

#include "pixels/RasteriseCall.h"
#include "qtsurface/QtPixels.h"

namespace korvanto {

QFont FontOf(const std::string& name, double points) {
    QFont font;
    font.setStyleStrategy(kLabelStyleStrategy);
    if (!name.empty()) {
        font.setFamily(QString::fromStdString(name));
    }
    // A size of 0 or less keeps the default font's size.
    if (points > 0.0) {
        font.setPointSizeF(points);
    }
    return font;
}

// The reference stays valid as more masks are added: std::map does not move its entries, and
// nothing here removes them.
const GlyphMasks::Mask& GlyphMasks::MaskOf(const DrawCall& call) {
    const auto found = masks_.find(std::tie(call.fontName, call.fontPoints, call.text));
    if (found != masks_.end()) {
        return found->second;
    }
    const QRectF area =
        QRectF(ToQRect(call.textBounds))
            .adjusted(-kLabelMaskMargin, -kLabelMaskMargin, kLabelMaskMargin, kLabelMaskMargin);
    QImage coverage(QSizeF(area.size() * devicePixelRatio_).toSize(),
                    QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(devicePixelRatio_);
    SetTextResolution(coverage);
    // A new QImage holds uninitialised pixels, which would show up as coverage.
    coverage.fill(Qt::transparent);
    {
        // The block ends the painter before the image is moved into the map.
        QPainter painter(&coverage);
        painter.setFont(FontOf(call.fontName, call.fontPoints));
        painter.setPen(Qt::black);
        // Places the baseline origin so that the area's corner meets the image's: bounds starting
        // at (1, -9) grow to (-1, -11), so the text is drawn at (1, 11).
        painter.drawText(-area.topLeft(), QString::fromStdString(call.text));
    }
    const PixelPoint offset = ToPixelPoint(area.topLeft());
    return masks_
        .emplace(std::make_tuple(call.fontName, call.fontPoints, call.text),
                 Mask{std::move(coverage), offset})
        .first->second;
}

}  // namespace korvanto
