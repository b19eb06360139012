// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/SvgText.h"

#include <cmath>
#include <cstdint>

namespace korvanto {

// Turns numbers, colours, text and face names into pieces of SVG, without any state between calls.
// Numbers are rounded to thousandths and put together from integers, so no locale's decimal sign
// gets in. For -0.05 the fraction 50 is padded to "050" and trimmed to "05", which gives "-0.05";
// -0.0004 rounds to zero and gives "0" without a sign.
std::string SvgNumber(double value) {
    const long long thousandths = std::llround(value * 1000.0);
    const unsigned long long magnitude = thousandths < 0
                                             ? 0ULL - static_cast<unsigned long long>(thousandths)
                                             : static_cast<unsigned long long>(thousandths);
    std::string text = thousandths < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    unsigned long long fraction = magnitude % 1000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 3 - digits.size(), '0');
        while (digits.back() == '0') {
            digits.pop_back();
        }
        text += "." + digits;
    }
    return text;
}

// High half of the byte first: 200 is 12 and 8, so "c8".
std::string SvgColor(Color c) {
    static const char* digits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

// A single pass over the source, so the & of an entity just written is not escaped again. UTF-8
// bytes beyond ASCII match no case and pass unchanged.
std::string SvgEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

SvgFace SvgFaceFor(const std::string& name) {
    // Noto Sans CJK JP first after the Windows and Apple faces: its ascent, 1.16 em, is the
    // one the labels are placed with on the desktop and in the browsers the tests run.
    const std::string gothic =
        "Meiryo, 'Hiragino Sans', 'Hiragino Kaku Gothic ProN', 'Yu Gothic UI', "
        "'Noto Sans CJK JP', 'Noto Sans JP', IPAPGothic, sans-serif";
    if (name.empty()) {
        return SvgFace{"sans-serif", 1.16};
    }
    // The Japanese name of Meiryo, with which the list starts: a reader that knows the face by
    // either name finds it.
    if (name == "メイリオ") {
        return SvgFace{"メイリオ, " + gothic, 1.16};
    }
    // Single quotes, as callers put the list inside a double-quoted attribute. The name is escaped
    // here, so they insert `families` as it is.
    std::string family = "'";
    family += SvgEscaped(name);
    family += "', ";
    family += gothic;
    return SvgFace{family, 1.16};
}

}  // namespace korvanto
