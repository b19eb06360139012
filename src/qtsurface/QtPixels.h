// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include "pixels/PixelPoint.h"
#include "pixels/PixelRect.h"
#include "pixels/PixelView.h"
#include "pixels/TextSize.h"
#include "scene/Color.h"

namespace korvanto {

// The core's pixel types and Qt's, both ways.

inline QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// A picture for text to be drawn on at the program's 96 dpi.
inline void SetTextResolution(QImage& image) {
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
}

inline QPointF ToQPointF(PixelPoint p) {
    return QPointF(p.x, p.y);
}

inline PixelPoint ToPixelPoint(QPointF p) {
    return {p.x(), p.y()};
}

// Exact both ways, empty rectangles included.
inline QRect ToQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

inline PixelRect ToPixelRect(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// The pixels of a 32-bit picture (RGB32 or ARGB32).
inline PixelView PixelsOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

inline ConstPixelView PixelsOf(const QImage& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

}  // namespace korvanto
