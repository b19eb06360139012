// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvanto {

namespace {

// A string rather than a char, since the sign takes more than one byte in UTF-8.
constexpr const char* kMinus = "\u2212";
constexpr const char* kPi = "\u03c0";

// to_chars writes integers in the C locale's digits, with no grouping.
std::string Digits(long long value) {
    // The longest 64-bit value needs 20 characters with its sign, so to_chars cannot run out of
    // room. It writes no terminator, hence the end pointer below.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

std::string FormatDecimal(double value, int places) {
    long long scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    // Rounding the whole magnitude as one integer lets a carry reach the part before the point:
    // 1.9996 to three places becomes 2000, then "2.000".
    const long long scaled = std::llround(std::abs(value) * static_cast<double>(scale));
    // The sign waits for the rounding, so -0.0004 to three places gives "0.000" without a minus.
    std::string text = scaled != 0 && value < 0.0 ? kMinus : "";
    text += Digits(scaled / scale);
    if (places > 0) {
        const std::string fraction = Digits(scaled % scale);
        text += '.';
        // The remainder loses its leading zeros: 1.072 leaves 72 of 1072, and one zero is put
        // back.
        text.append(static_cast<std::size_t>(places) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

std::string FormatNumber(double value) {
    std::string text = FormatDecimal(value, 3);
    if (text.find('.') != std::string::npos) {
        // "22.500" becomes "22.5", while "90.000" becomes "90." and then loses its point too.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string FormatPiMultiple(PiMultiple multiple) {
    const long long n = multiple.numerator();
    if (n == 0) {
        return "0";
    }
    std::string text = n < 0 ? kMinus : "";
    // A coefficient of one is left unwritten, so -1 over 2 reads "−π/2".
    if (std::llabs(n) != 1) {
        text += Digits(std::llabs(n));
    }
    text += kPi;
    if (multiple.denominator() != 1) {
        text += '/' + Digits(multiple.denominator());
    }
    return text;
}

}  // namespace korvanto
