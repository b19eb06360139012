// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/LabelMetrics.h"

#include <QPainter>

#include "qtsurface/QtPixels.h"

namespace korvanto {

// Caches the font's metrics and the bounds of each text, so that a repeated label costs one map
// lookup. Measure reads its font and device only while no metrics are held, so the caller must
// call Forget when either changes.
void LabelMetrics::Forget() {
    metrics_.reset();
    bounds_.clear();
}

TextMeasurement LabelMetrics::Measure(const std::string& text, const QFont& font,
                                      QPaintDevice& device) {
    if (!metrics_) {
        QPainter painter(&device);
        painter.setFont(font);
        metrics_ = painter.fontMetrics();
        bounds_.clear();
    }
    // The text alone is the key, because all entries belong to one font.
    auto bounds = bounds_.find(text);
    if (bounds == bounds_.end()) {
        bounds =
            bounds_.emplace(text, ToPixelRect(metrics_->boundingRect(QString::fromStdString(text))))
                .first;
    }
    return TextMeasurement{metrics_->ascent(), metrics_->height(), bounds->second};
}

}  // namespace korvanto
