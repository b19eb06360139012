// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/GlyphMasks.h"

#include <QPainter>
#include <QRectF>

#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

// Fonts are sized as on a 96 dpi screen whatever the picture's ratio.
constexpr int kDotsPerMeterAt96Dpi = 3780;

// Anti-aliasing reaches a little beyond the measured ink.
constexpr int kMaskMargin = 2;

}  // namespace

QFont FontOf(const std::string& name, double points) {
    QFont font;
    font.setStyleStrategy(kLabelStyleStrategy);
    if (!name.empty()) {
        font.setFamily(QString::fromStdString(name));
    }
    if (points > 0.0) {
        font.setPointSizeF(points);
    }
    return font;
}

const GlyphMasks::Mask& GlyphMasks::MaskOf(const DrawCall& call) {
    const auto found = masks_.find(std::tie(call.fontName, call.fontPoints, call.text));
    if (found != masks_.end()) {
        return found->second;
    }
    const QRectF area = QRectF(ToQRect(call.textBounds))
                            .adjusted(-kMaskMargin, -kMaskMargin, kMaskMargin, kMaskMargin);
    QImage coverage(QSizeF(area.size() * devicePixelRatio_).toSize(),
                    QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(devicePixelRatio_);
    coverage.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    coverage.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setFont(FontOf(call.fontName, call.fontPoints));
        painter.setPen(Qt::black);
        painter.drawText(-area.topLeft(), QString::fromStdString(call.text));
    }
    const PixelPoint offset = ToPixelPoint(area.topLeft());
    return masks_
        .emplace(std::make_tuple(call.fontName, call.fontPoints, call.text),
                 Mask{std::move(coverage), offset})
        .first->second;
}

}  // namespace korvanto
