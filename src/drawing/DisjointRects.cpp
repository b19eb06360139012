// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/DisjointRects.h"

namespace korvanto {

namespace {

// Marks this close together are cheaper restored as one rectangle than as two.
constexpr int kNear = 4;

long long Area(const QRect& r) {
    return static_cast<long long>(r.width()) * r.height();
}

bool ShouldMerge(const QRect& a, const QRect& b) {
    if (a.adjusted(-kNear, -kNear, kNear, kNear).intersects(b)) {
        return true;
    }
    // A union that adds little beyond the two is worth one copy and one clip fewer.
    const QRect both = a.united(b);
    return Area(both) <= (Area(a) + Area(b)) * 5 / 4;
}

}  // namespace

std::vector<QRect> MergeIntoDisjoint(std::vector<QRect> rects) {
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (ShouldMerge(rects[i], rects[j])) {
                    rects[i] = rects[i].united(rects[j]);
                    rects[j] = rects.back();
                    rects.pop_back();
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return rects;
}

long long TotalArea(const std::vector<QRect>& rects) {
    long long total = 0;
    for (const QRect& r : rects) {
        total += Area(r);
    }
    return total;
}

}  // namespace korvanto
