// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "pixels/DrawCall.h"
#include "pixels/PixelRect.h"
#include "pixels/ViewMapping.h"

namespace korvanto {

// The device pixels a call may paint, as rectangles that follow its stroke: a line or an arc
// band by band of rows, by the stretch of the band it crosses; any other call, its footprint.
// A long slanted line or a wide arc then asks for a strip along itself to be restored and
// redrawn rather than its whole bounding box.
void AddStrokeArea(const DrawCall& call, const ViewMapping& view, std::vector<PixelRect>& out);

// Rectangles of a picture gathered into disjoint regions on a grid of square tiles: tiles any
// rectangle touches are joined along rows and then down equal runs, and each region is cut
// back to the rectangles' pixels inside it. Unlike a union of bounding boxes, a staircase of
// strips stays a staircase.
class TileCover {
  public:
    void Reset(const PixelRect& bounds);
    void Add(const PixelRect& rect);
    bool empty() const { return rects_.empty(); }
    std::vector<PixelRect> Regions();

  private:
    static constexpr int kTile = 16;  // device pixels
    struct Run {
        int from;
        int to;
        int firstRow;
    };

    PixelRect bounds_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> marked_;
    std::vector<PixelRect> rects_;
    int firstRow_ = 0;  // of the marked tiles
    int lastRow_ = -1;
    std::vector<Run> open_;
    std::vector<Run> runs_;
    std::vector<int> owner_;  // the region of each tile, while the regions are cut back
};

}  // namespace korvanto
