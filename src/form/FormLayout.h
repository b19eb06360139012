// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "form/FormDescription.h"
#include "form/TextMeasure.h"

namespace korvanto {

// A control where the layout puts it: its box in the window's logical pixels, its caption in
// the layout's language and the size of its font, zoom included.
struct PlacedControl {
    FormControl id = FormControl::Label1;
    FormBox box;
    std::string caption;
    Face face = Face::Gothic;
    double points = 0.0;

    friend bool operator==(const PlacedControl&, const PlacedControl&) = default;
};

struct FormLayout {
    Language language;
    double zoom = 1.0;
    std::array<PlacedControl, kFormControlCount> controls{};
    // The smallest client area that shows every control whole, in either mode.
    int minimumWidth = 0;
    int minimumHeight = 0;

    const PlacedControl& operator[](FormControl control) const {
        return controls[static_cast<std::size_t>(control)];
    }
    friend bool operator==(const FormLayout&, const FormLayout&) = default;
};

// What a caption keeps from the edges of its box: a push button's border and some air on each
// side (at least two pixels, at the smallest zooms); an option button's or check box's indicator,
// with the gap after it, on the left.
inline constexpr double kButtonCaptionInset = 3.0;
inline constexpr double kIndicatorLeft = 1.0;
inline constexpr double kIndicatorSize = 13.0;
inline constexpr double kIndicatorGap = 4.0;

// The whole form for `language` at `zoom`, laid out from the start: every box at the zoom, a
// caption that does not fit its box widening it to the right (one that fits leaves the box as
// it is), labels sized to their captions, the hint's font shrunk until it stays inside the
// band that covers it.
FormLayout LayOutForm(Language language, double zoom, const TextMeasure& measure);

// A length at zoom 1 at `zoom`, in whole logical pixels.
int Zoomed(int length, double zoom);

}  // namespace korvanto
