// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

namespace korvanto {

// Whole pixels from (left, top) up to, not including, (right, bottom). Every empty rectangle
// behaves as none at all: it meets nothing and adds nothing to a union.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    long long area() const { return isEmpty() ? 0 : static_cast<long long>(width()) * height(); }

    // Shares at least one pixel with `other`. Inline: a redraw asks it of every call and region.
    bool Intersects(const PixelRect& other) const {
        return !isEmpty() && !other.isEmpty() && left < other.right && other.left < right &&
               top < other.bottom && other.top < bottom;
    }
    // The pixels in both; the empty rectangle {} when there are none.
    PixelRect Intersected(const PixelRect& other) const {
        if (!Intersects(other)) {
            return {};
        }
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest rectangle holding both.
    PixelRect United(const PixelRect& other) const;
    // Grown by `margin` pixels on every side.
    PixelRect Grown(int margin) const;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace korvanto
