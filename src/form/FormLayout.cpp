// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormLayout.h"

#include <algorithm>
#include <cmath>

namespace korvanto {

namespace {

int Up(double length) {
    // A hair over a whole pixel from rounding in the measure is no pixel more.
    return static_cast<int>(std::ceil(length - 1e-6));
}

FormBox ZoomedBox(const FormBox& box, double zoom) {
    return {Zoomed(box.left, zoom), Zoomed(box.top, zoom), Zoomed(box.width, zoom),
            Zoomed(box.height, zoom)};
}

// The room a caption has in its box, and what the box needs around the caption.
double CaptionSurround(ControlKind kind, double zoom) {
    switch (kind) {
        case ControlKind::PushButton:
            // The border stays a whole pixel however small the zoom, and a pixel of air too.
            return 2 * std::max(kButtonCaptionInset * zoom, 2.0);
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
            return (kIndicatorLeft + kIndicatorSize + kIndicatorGap) * zoom;
        default:
            return 0.0;
    }
}

void PlaceLabel(const ControlSpec& spec, double zoom, Language language, const TextMeasure& measure,
                PlacedControl& placed) {
    TextExtent text = measure.Measure(spec.face, placed.points, language, placed.caption);
    if (spec.rightLimit > 0) {
        const double room = Zoomed(spec.rightLimit, zoom) - placed.box.left;
        // The font shrinks until the text fits; each round measures again, as fonts do not
        // scale exactly.
        for (int round = 0; round < 4 && text.width > room && text.width > 0; ++round) {
            placed.points = std::floor(placed.points * room / text.width * 100) / 100;
            text = measure.Measure(spec.face, placed.points, language, placed.caption);
        }
        placed.box.width = std::min(Up(text.width), static_cast<int>(room));
    } else {
        placed.box.width = Up(text.width);
    }
    placed.box.height = Up(text.height);
    if (spec.bottomLimit > 0) {
        placed.box.height =
            std::min(placed.box.height, Zoomed(spec.bottomLimit, zoom) - placed.box.top);
    }
}

}  // namespace

int Zoomed(int length, double zoom) {
    return static_cast<int>(std::lround(length * zoom));
}

FormLayout LayOutForm(Language language, double zoom, const TextMeasure& measure) {
    FormLayout layout;
    layout.language = language;
    layout.zoom = zoom;
    int right = 0;
    int bottom = 0;
    for (const ControlSpec& spec : ControlSpecs()) {
        PlacedControl& placed = layout.controls[static_cast<std::size_t>(spec.id)];
        placed.id = spec.id;
        placed.box = ZoomedBox(spec.box, zoom);
        placed.face = spec.face;
        placed.points = spec.points * zoom;
        if (spec.caption) {
            placed.caption = std::string(Text(language, *spec.caption));
        }
        if (spec.kind == ControlKind::Label) {
            PlaceLabel(spec, zoom, language, measure, placed);
        } else if (spec.caption) {
            const double text =
                measure.Measure(spec.face, placed.points, language, placed.caption).width;
            const double needed = text + CaptionSurround(spec.kind, zoom);
            // Only a caption that does not fit grows its box, and only to the right.
            if (needed > placed.box.width) {
                placed.box.width = Up(needed);
            }
        }
        if (spec.kind != ControlKind::TextBox) {
            right = std::max(right, placed.box.right());
            bottom = std::max(bottom, placed.box.bottom());
        }
    }
    layout.minimumWidth = right + Zoomed(kFormMargin, zoom);
    layout.minimumHeight = bottom + Zoomed(kFormMargin, zoom);
    return layout;
}

}  // namespace korvanto
