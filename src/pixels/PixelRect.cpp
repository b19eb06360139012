// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/PixelRect.h"

#include <algorithm>

namespace korvanto {

bool PixelRect::Intersects(const PixelRect& other) const {
    return !isEmpty() && !other.isEmpty() && left < other.right && other.left < right &&
           top < other.bottom && other.top < bottom;
}

PixelRect PixelRect::Intersected(const PixelRect& other) const {
    if (!Intersects(other)) {
        return {};
    }
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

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

PixelRect PixelRect::Grown(int margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
}

}  // namespace korvanto
