// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "form/TextMeasure.h"

namespace korvanto {

// The CSS font-family of a face in a language: FaceFamilies' list, each name quoted but the
// generic ones, and the generic family of its kind last, where the browser's own face stands in.
// The page measures captions and shows them in this one list.
std::string CssFontFamily(Face face, Language language);

// A caption's size as the page renders it (page/measure.js): in the face's CSS font at the points
// at 96 dpi, in the language's lang.
class PageTextMeasure final : public TextMeasure {
  public:
    TextExtent Measure(Face face, double points, Language language,
                       std::string_view text) const override;
};

}  // namespace korvanto
