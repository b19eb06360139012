// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "form/FormControl.h"
#include "text/Catalogue.h"

namespace korvanto {

// A text's advance and its line's height, in logical pixels, as the front end's fonts give them.
struct TextExtent {
    double width = 0.0;
    double height = 0.0;
};

// How a front end measures a caption: in `face` (the families FaceFamilies gives for
// `language`) at `points`, the size already multiplied by the zoom.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual TextExtent Measure(Face face, double points, Language language,
                               std::string_view text) const = 0;
};

}  // namespace korvanto
