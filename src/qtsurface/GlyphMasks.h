// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "pixels/DrawCall.h"
#include "pixels/PixelPoint.h"

namespace korvanto {

// Labels are a letter or two that the label face holds: with neither fallback faces to look up
// nor shaping to do, the first label costs no extra faces or shaping tables.
inline constexpr QFont::StyleStrategy kLabelStyleStrategy =
    static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::PreferNoShaping);

// The font a text call names: the default font where it names none.
QFont FontOf(const std::string& name, double points);

// The coverage of each label's text in its font, drawn once by QPainter and kept; labels repeat
// every frame, and blending a mask costs a fraction of laying the glyphs out again.
class GlyphMasks {
  public:
    struct Mask {
        QImage coverage;    // alpha, device pixels
        PixelPoint offset;  // of its top-left corner from the text's baseline origin, logical
    };

    explicit GlyphMasks(double devicePixelRatio = 1.0) : devicePixelRatio_(devicePixelRatio) {}

    // The mask of a text call.
    const Mask& MaskOf(const DrawCall& call);

  private:
    double devicePixelRatio_;
    // By font name, size and text.
    std::map<std::tuple<std::string, double, std::string>, Mask, std::less<>> masks_;
};

}  // namespace korvanto
