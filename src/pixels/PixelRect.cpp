// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/PixelRect.h"

#include <algorithm>

namespace korvanto {

// Joins and enlarges pixel rectangles; a union with an empty one returns the other operand as it
// is, so the coordinates of an empty rectangle never stretch the result.
PixelRect PixelRect::United(const PixelRect& other) const {
    if (isEmpty()) {
        return other;
    }
    if (other.isEmpty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Does not test for emptiness: {0, 0, 0, 0} grown by 2 covers 4 by 4 pixels, so drop empty
// rectangles before growing them.
PixelRect PixelRect::Grown(int margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
}

}  // namespace korvanto
