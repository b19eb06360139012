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

// The standard 16-colour palette, in its usual order (0 black, 1 blue, 2 green, ...).
Color PaletteColor(int index);

}  // namespace korvanto
