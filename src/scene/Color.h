// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvanto {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGroundColor{74, 174, 129};

// Entries of the standard 16-colour palette, by their place in its usual order; the ones the
// program draws with.
enum class PaletteIndex : int {
    Green = 2,     // (0, 128, 0)
    Red = 4,       // dark red, (128, 0, 0)
    Magenta = 13,  // (255, 0, 255)
};

Color PaletteColor(PaletteIndex index);

}  // namespace korvanto
