// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageTextMeasure.h"

#include <emscripten/emscripten.h>

#include <array>

#include "form/FormDescription.h"
#include "pixels/TextSize.h"

namespace {

// The body is JavaScript.
// clang-format off
// Writes the text's advance and its line's height, in CSS pixels, to `out` (two doubles).
EM_JS(void, js_measure_caption,
      (const char* family, double px, const char* lang, const char* text, double* out), {
    const size = Module.page.measureCaption(UTF8ToString(family), px, UTF8ToString(lang),
                                            UTF8ToString(text));
    HEAPF64[out >> 3] = size.width;
    HEAPF64[(out >> 3) + 1] = size.height;
});
// clang-format on

constexpr std::array<std::string_view, 4> kGenericFamilies{"system-ui", "-apple-system",
                                                           "sans-serif", "serif"};

// Decides which names go into the list bare: CSS takes a quoted "serif" as the name of a font, not
// as the keyword. The match is exact, case included.
bool IsGeneric(std::string_view family) {
    for (const std::string_view generic : kGenericFamilies) {
        if (family == generic) return true;
    }
    return false;
}

}  // namespace

namespace korvanto {

std::string CssFontFamily(Face face, Language language) {
    std::string css;
    for (const std::string_view family : FaceFamilies(face, language)) {
        // Either character would end or escape the quoted string built below and spoil the whole
        // list, so such a name is left out, not escaped.
        if (family.find_first_of("\"\\") != std::string_view::npos) continue;
        if (!css.empty()) css += ", ";
        if (IsGeneric(family)) {
            css += family;
        } else {
            css += '"';
            css += family;
            css += '"';
        }
    }
    // Still empty if there were no names or all were skipped; the generic family then stands
    // alone. Otherwise Foo and system-ui give "Foo", system-ui, sans-serif.
    if (!css.empty()) css += ", ";
    // Mincho in any language but the default also ends in sans-serif.
    css += face == Face::Mincho && language == Language::Default() ? "serif" : "sans-serif";
    return css;
}

TextExtent PageTextMeasure::Measure(Face face, double points, Language language,
                                    std::string_view text) const {
    double size[2] = {0.0, 0.0};
    const std::string family = CssFontFamily(face, language);
    // A string_view need not end in a NUL, which UTF8ToString reads up to, hence the copies.
    const std::string code(language.code());
    const std::string caption(text);
    // At 96 dpi, 9 points are passed as 12 pixels.
    js_measure_caption(family.c_str(), PointsToPixels(points), code.c_str(), caption.c_str(), size);
    return {size[0], size[1]};
}

}  // namespace korvanto
