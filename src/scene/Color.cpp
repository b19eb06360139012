// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Color.h"

#include <array>

namespace korvanto {

// Looks up one of sixteen fixed colours. The index is cast to unsigned and reduced modulo 16, so a
// value outside the enum still lands in the table: 17 gives entry 1, and -1 gives entry 15.
Color PaletteColor(PaletteIndex index) {
    static constexpr std::array<Color, 16> kPalette{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    return kPalette[static_cast<unsigned>(index) % kPalette.size()];
}

}  // namespace korvanto
