// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

#include "pixels/PixelRect.h"

namespace korvanto {

// Where a 32-bit pixel word keeps its colour channels. Qt's pictures hold words 0xAARRGGBB; a
// canvas takes the bytes R, G, B, A, which on a little-endian machine are the words 0xAABBGGRR.
// Either way alpha is the top byte.
enum class ChannelOrder { Argb, Abgr };

// A picture's pixels as 32-bit words in `order`, row after row, `stride` words from the start of
// one row to the next. The view does not own them.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    ChannelOrder order = ChannelOrder::Argb;

    std::uint32_t* Row(int y) const { return pixels + y * stride; }
    PixelRect Bounds() const { return {0, 0, width, height}; }
};

// The same, read only; masks use only the alpha byte.
struct ConstPixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    const std::uint32_t* Row(int y) const { return pixels + y * stride; }
    PixelRect Bounds() const { return {0, 0, width, height}; }
};

}  // namespace korvanto
