// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/StepText.h"

#include <cstddef>

namespace korvanto {

// Scans the text once from left to right, building the value digit by digit, and ignores whatever
// follows the number, an exponent included: "1e3" gives 1.
double LeadingNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return 0.0;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') {
        ++i;
    }
    const auto digitAt = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    double value = 0.0;
    bool any = false;
    for (; digitAt(i); ++i) {
        value = value * 10.0 + (text[i] - '0');
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        // Each further digit weighs a tenth of the one before: "12.5" adds 5 * 0.1 to 12.
        double scale = 0.1;
        for (++i; digitAt(i); ++i) {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
            any = true;
        }
    }
    // A sign or a point without digits is no number.
    if (!any) {
        return 0.0;
    }
    return negative ? -value : value;
}

}  // namespace korvanto
