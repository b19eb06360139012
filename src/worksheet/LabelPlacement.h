// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "scene/Sheet.h"

namespace korvanto {

// Finds places for labels where they touch no stroke, no mark and no other label: near the
// point they name, in the direction asked for if it is free, else the nearest free place
// around it.
class LabelPlacement {
  public:
    // Labels stay inside `area`, a `clearance` away from everything else.
    LabelPlacement(SheetRect area, double clearance);

    // What the labels must keep clear of: every stroke and mark of `items`, and the boxes of
    // their texts.
    void Avoid(const std::vector<SheetItem>& items);

    // The place for a box `width` by `height` (mm) near `anchor`, preferably towards
    // `direction` (radians, counter-clockwise on the paper), no farther than `reach` from it;
    // the box found is avoided from then on. None if nothing is free within reach.
    std::optional<SheetRect> Place(SheetPoint anchor, double width, double height, double direction,
                                   double reach);

    // Whether a box keeps the clearance from everything avoided so far.
    bool IsFree(const SheetRect& box) const;

  private:
    struct Segment {
        SheetPoint p;
        SheetPoint q;
        double halfWidth;
        SheetRect bounds;
    };
    struct Disc {
        SheetPoint centre;
        double radius;
    };

    void AddSegment(SheetPoint p, SheetPoint q, double halfWidth);

    SheetRect area_;
    double clearance_;
    std::vector<Segment> segments_;
    std::vector<Disc> discs_;
    std::vector<SheetRect> boxes_;
};

// The distance from a point to a rectangle: 0 inside it.
double DistanceToBox(SheetPoint p, const SheetRect& box);
// The distance from a segment to a rectangle: 0 if they meet.
double SegmentToBox(SheetPoint p, SheetPoint q, const SheetRect& box);

}  // namespace korvanto
