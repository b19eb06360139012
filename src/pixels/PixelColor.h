// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "pixels/PixelView.h"
#include "scene/Color.h"

namespace korvanto {

// The colour with red and blue trading places where the words hold them so: the channels are
// blended alike, so a routine that packs r, g, b from the top down writes either order.
constexpr Color InChannelOrder(Color color, ChannelOrder order) {
    return order == ChannelOrder::Argb ? color : Color{color.b, color.g, color.r};
}

// The opaque pixel word of the colour, from channels already in the picture's order.
constexpr std::uint32_t OpaqueWord(int high, int middle, int low) {
    return 0xff000000u | (static_cast<std::uint32_t>(high & 0xff) << 16) |
           (static_cast<std::uint32_t>(middle & 0xff) << 8) |
           static_cast<std::uint32_t>(low & 0xff);
}

// The opaque pixel word of the colour in `order`.
constexpr std::uint32_t OpaqueWord(Color color, ChannelOrder order) {
    const Color c = InChannelOrder(color, order);
    return OpaqueWord(c.r, c.g, c.b);
}

}  // namespace korvanto
