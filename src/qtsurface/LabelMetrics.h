// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <map>
#include <optional>
#include <string>

#include "pixels/DrawCall.h"

class QPaintDevice;

namespace korvanto {

// Labels measured as a painter on the pictures measures them. Laying a text out costs more than
// drawing it, and the labels are few: each is measured once in a font.
class LabelMetrics {
  public:
    // The font or the pictures changed.
    void Forget();
    TextMeasurement Measure(const std::string& text, const QFont& font, QPaintDevice& device);

  private:
    std::optional<QFontMetrics> metrics_;
    std::map<std::string, PixelRect> bounds_;  // of each text in the font of `metrics_`
};

}  // namespace korvanto
