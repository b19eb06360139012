// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/StepEntry.h"

#include <algorithm>
#include <optional>

#include "lesson/StepControls.h"

namespace korvanto {

namespace {

// UTF-8 of the characters a Japanese keyboard's input gives alongside ASCII.
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthZero = "\uff10";  // to ９, U+FF19: EF BC 90 to EF BC 99
constexpr std::string_view kFullWidthMinus = "\uff0d";
constexpr std::string_view kMinusSign = "\u2212";

// The digit at the front of `text`, taking it off.
std::optional<int> TakeDigit(std::string_view& text) {
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        const int digit = text.front() - '0';
        text.remove_prefix(1);
        return digit;
    }
    // The ten full-width digits share their first two bytes, so the third alone tells them apart:
    // ５ is EF BC 95, and 0x95 - 0x90 = 5. The full-width minus, EF BC 8D, falls below the range
    // and is no digit.
    if (text.size() >= 3 && text.substr(0, 2) == kFullWidthZero.substr(0, 2)) {
        const auto last = static_cast<unsigned char>(text[2]);
        const auto zero = static_cast<unsigned char>(kFullWidthZero[2]);
        if (last >= zero && last <= zero + 9) {
            text.remove_prefix(3);
            return last - zero;
        }
    }
    return std::nullopt;
}

// Leaves `text` untouched when the prefix is absent, so calls can be chained with || and the first
// match ends the chain.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}

// Repeats until a pass removes nothing, because kinds of space can be mixed: for an ideographic
// space followed by a plain one, the first pass takes the former and the second the latter.
std::string_view Trimmed(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space :
             {std::string_view(" "), std::string_view("\t"), kIdeographicSpace}) {
            if (TakePrefix(text, space)) {
                trimmed = true;
            }
            // The size test comes first because the subtraction would wrap around on a shorter
            // text and substr would throw.
            if (text.size() >= space.size() && text.substr(text.size() - space.size()) == space) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

}  // namespace

std::variant<int, TextId> ReadStep(std::string_view text) {
    if (text.size() > kStepEntryLength * 3) {  // eight full-width characters at most
        return TextId::GoToStepNotANumber;
    }
    text = Trimmed(text);
    // At most one sign is taken, and spaces after it are not trimmed, so "--5" and "- 5" both fail
    // at the first digit. A lone sign leaves nothing and is not a number.
    const bool negative =
        TakePrefix(text, "-") || TakePrefix(text, kMinusSign) || TakePrefix(text, kFullWidthMinus);
    if (text.empty()) {
        return TextId::GoToStepNotANumber;
    }
    long value = 0;
    while (!text.empty()) {
        const std::optional<int> digit = TakeDigit(text);
        if (!digit) {
            return TextId::GoToStepNotANumber;
        }
        // Past the range it stays past it, without overflowing.
        value = std::min(value * 10 + *digit, 100000L);
    }
    // `value` holds the magnitude only, so -5 has to be refused through the sign, while -0 passes
    // as 0.
    if ((negative && value > 0) || value < kFirstStep || value > kLastStep) {
        return TextId::GoToStepOutOfRange;
    }
    return static_cast<int>(value);
}

}  // namespace korvanto
