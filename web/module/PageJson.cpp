// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageJson.h"

#include <cmath>
#include <cstdio>

namespace korvanto {

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    // JSON has no NaN or infinity, so both become null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char number[32];
    // Seventeen significant digits bring back the same double.
    std::snprintf(number, sizeof number, "%.17g", value);
    out += number;
}

}  // namespace korvanto
