// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/DisjointRects.h"

namespace korvanto {

namespace {

// Marks this close together are cheaper restored as one rectangle than as two.
constexpr int kNear = 4;

bool ShouldMerge(const PixelRect& a, const PixelRect& b) {
    if (a.Grown(kNear).Intersects(b)) {
        return true;
    }
    // A union that adds little beyond the two is worth one copy and one clip fewer.
    return a.United(b).area() <= (a.area() + b.area()) * 5 / 4;
}

}  // namespace

std::vector<PixelRect> MergeIntoDisjoint(std::vector<PixelRect> rects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.isEmpty(); });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (ShouldMerge(rects[i], rects[j])) {
                    rects[i] = rects[i].United(rects[j]);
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

long long TotalArea(const std::vector<PixelRect>& rects) {
    long long total = 0;
    for (const PixelRect& r : rects) {
        total += r.area();
    }
    return total;
}

}  // namespace korvanto
