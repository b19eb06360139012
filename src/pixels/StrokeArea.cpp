// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/StrokeArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanto {

namespace {

// Rows per band of a stroke's area.
constexpr int kBand = 16;
// As a footprint's margin: anti-aliasing reaches half a pixel beyond the outline, and a little
// more is kept for the rounding of the mapping.
constexpr double kMargin = 2.5;

// The capsule of `reach` about the segment from p to q, band by band, within `limit`.
void AddCapsule(PixelPoint p, PixelPoint q, double reach, const PixelRect& limit,
                std::vector<PixelRect>& out) {
    const double top = std::min(p.y, q.y) - reach;
    const double bottom = std::max(p.y, q.y) + reach;
    // Rounded outwards to whole rows and then clipped, so a capsule wholly above or below `limit`
    // gets no bands.
    const int first = std::max(limit.top, static_cast<int>(std::floor(top)));
    const int end = std::min(limit.bottom, static_cast<int>(std::ceil(bottom)));
    for (int y = first; y < end; y += kBand) {
        const int yEnd = std::min(end, y + kBand);
        // The part of the segment within reach of the band, widened by the reach.
        double t0 = 0.0;
        double t1 = 1.0;
        const double dy = q.y - p.y;
        // A level segment would divide by almost zero here; it keeps the range 0 to 1, so each
        // band spans its whole length.
        if (std::abs(dy) > 1e-12) {
            // Parameters where the segment is `reach` above and below the band; only the stretch
            // between them can put ink in these rows. With p (0, 0), q (100, 100), reach 4 and
            // rows 16 to 32 they are 0.12 and 0.36, so the band runs from x 12 - 4 = 8 to 36 + 4 =
            // 40.
            double a = (y - reach - p.y) / dy;
            double b = (yEnd + reach - p.y) / dy;
            if (a > b) {
                std::swap(a, b);
            }
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) {
                continue;
            }
        }
        const double x0 = p.x + t0 * (q.x - p.x);
        const double x1 = p.x + t1 * (q.x - p.x);
        const PixelRect band{static_cast<int>(std::floor(std::min(x0, x1) - reach)), y,
                             static_cast<int>(std::ceil(std::max(x0, x1) + reach)), yEnd};
        const PixelRect kept = band.Intersected(limit);
        if (!kept.isEmpty()) {
            out.push_back(kept);
        }
    }
}

}  // namespace

// Appends to `out` without clearing it, so several calls can share one list; an empty footprint
// adds nothing.
void AddStrokeArea(const DrawCall& call, const ViewMapping& view, std::vector<PixelRect>& out) {
    const PixelRect& limit = call.footprint;
    if (limit.isEmpty()) {
        return;
    }
    // Half the pen lies on either side of the centre line: a pen of 2 at ratio 1.5 is 3 device
    // pixels, giving 1.5 + 2.5 = 4.
    const double reach = view.ToDevice(call.penWidth) / 2.0 + kMargin;
    switch (call.kind) {
        case DrawCall::Kind::Line:
            AddCapsule(view.LogicalToDevice(call.p1), view.LogicalToDevice(call.p2), reach, limit,
                       out);
            return;
        case DrawCall::Kind::Arc: {
            // Chords short enough to stay within a pixel of the arc.
            const PixelPoint c = view.LogicalToDevice(call.p1);
            const double r = view.ToDevice(std::abs(call.radius));
            const double span = std::min(call.spanDegrees, 360.0) * std::numbers::pi / 180.0;
            // A chord over angle s leaves its arc by at most r(1 - cos(s / 2)); setting that to
            // one pixel gives this step. For r = 100 it is about 0.283, so a full circle takes 23
            // chords. A radius under half a pixel would take acos out of its range, so tiny arcs
            // use a single chord.
            const double step = r > 1.0 ? 2.0 * std::acos(1.0 - 1.0 / r) : span;
            const int chords = std::clamp(static_cast<int>(std::ceil(span / step)), 1, 256);
            const double start = call.startDegrees * std::numbers::pi / 180.0;
            const auto at = [&](int i) {
                const double a = start + span * i / chords;
                // Device y grows downwards, so the sine is subtracted to keep angles
                // counterclockwise.
                return PixelPoint{c.x + r * std::cos(a), c.y - r * std::sin(a)};
            };
            PixelPoint from = at(0);
            for (int i = 1; i <= chords; ++i) {
                const PixelPoint to = at(i);
                // The extra pixel covers the bulge of the arc beyond its chord.
                AddCapsule(from, to, reach + 1.0, limit, out);
                from = to;
            }
            return;
        }
        case DrawCall::Kind::Box:
        case DrawCall::Kind::Dot:
        case DrawCall::Kind::Pixel:
        case DrawCall::Kind::Text:
            break;
    }
    out.push_back(limit);
}

void TileCover::Reset(const PixelRect& bounds) {
    bounds_ = bounds;
    // Rounded up so that a partial tile at the far edge counts: a width of 40 gives 3 columns, the
    // last 8 pixels wide.
    columns_ = (bounds.width() + kTile - 1) / kTile;
    rows_ = (bounds.height() + kTile - 1) / kTile;
    marked_.assign(static_cast<std::size_t>(std::max(0, columns_ * rows_)), 0);
    rects_.clear();
    // An empty range, which the first Add replaces through min and max.
    firstRow_ = rows_;
    lastRow_ = -1;
}

void TileCover::Add(const PixelRect& rect) {
    // Clipping first keeps the tile indices below inside `marked_`.
    const PixelRect r = rect.Intersected(bounds_);
    if (r.isEmpty()) {
        return;
    }
    rects_.push_back(r);
    const int c0 = (r.left - bounds_.left) / kTile;
    // Right and bottom are exclusive, hence the 1 taken off: 32 pixels from the left edge still
    // ends in tile 1.
    const int c1 = (r.right - 1 - bounds_.left) / kTile;
    const int r0 = (r.top - bounds_.top) / kTile;
    const int r1 = (r.bottom - 1 - bounds_.top) / kTile;
    firstRow_ = std::min(firstRow_, r0);
    lastRow_ = std::max(lastRow_, r1);
    for (int row = r0; row <= r1; ++row) {
        std::fill(marked_.begin() + row * columns_ + c0, marked_.begin() + row * columns_ + c1 + 1,
                  1);
    }
}

std::vector<PixelRect> TileCover::Regions() {
    // Runs of marked tiles along each row, carried down while the row below has the same run.
    std::vector<PixelRect> tiles;
    open_.clear();
    const auto close = [&](const Run& run, int endRow) {
        tiles.push_back({bounds_.left + run.from * kTile, bounds_.top + run.firstRow * kTile,
                         std::min(bounds_.right, bounds_.left + run.to * kTile),
                         std::min(bounds_.bottom, bounds_.top + endRow * kTile)});
    };
    // The row after the last marked one has no runs, which closes those still open.
    for (int row = firstRow_; row <= lastRow_ + 1; ++row) {
        runs_.clear();
        for (int c = 0; row <= lastRow_ && c < columns_;) {
            if (!marked_[row * columns_ + c]) {
                ++c;
                continue;
            }
            const int from = c;
            while (c < columns_ && marked_[row * columns_ + c]) {
                ++c;
            }
            runs_.push_back({from, c, row});
        }
        // A run goes on only if this row has one with the same ends, which then inherits its first
        // row. Columns 2 to 5 in rows 0 and 1, above 2 to 6 in row 2, close as a region two rows
        // high and a new one starts.
        for (const Run& run : open_) {
            const auto same = std::find_if(runs_.begin(), runs_.end(), [&](const Run& r) {
                return r.from == run.from && r.to == run.to;
            });
            if (same != runs_.end()) {
                same->firstRow = run.firstRow;
            } else {
                close(run, row);
            }
        }
        std::swap(open_, runs_);
    }
    // Each region cut back to the pixels asked for inside it: every rectangle visits the
    // regions of the tiles it touches.
    owner_.resize(marked_.size());
    // Tiles outside the regions may hold stale owners, but no rectangle reads them: Add marked
    // each tile it touches.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const PixelRect& t = tiles[i];
        for (int row = (t.top - bounds_.top) / kTile; row * kTile + bounds_.top < t.bottom; ++row) {
            for (int c = (t.left - bounds_.left) / kTile; c * kTile + bounds_.left < t.right; ++c) {
                owner_[row * columns_ + c] = static_cast<int>(i);
            }
        }
    }
    std::vector<PixelRect> ink(tiles.size());
    for (const PixelRect& r : rects_) {
        const int c0 = (r.left - bounds_.left) / kTile;
        const int c1 = (r.right - 1 - bounds_.left) / kTile;
        const int r0 = (r.top - bounds_.top) / kTile;
        const int r1 = (r.bottom - 1 - bounds_.top) / kTile;
        int last = -1;
        for (int row = r0; row <= r1; ++row) {
            for (int c = c0; c <= c1; ++c) {
                const int region = owner_[row * columns_ + c];
                // Skips repeats in neighbouring tiles; a region met again later is united with the
                // same piece, which changes nothing.
                if (region != last) {
                    // Each region ends as one bounding box, cut to its own tiles so that regions
                    // stay disjoint: pieces at x 3 to 10 and 20 to 29 give 3 to 29.
                    ink[region] = ink[region].United(r.Intersected(tiles[region]));
                    last = region;
                }
            }
        }
    }
    std::erase_if(ink, [](const PixelRect& r) { return r.isEmpty(); });
    return ink;
}

}  // namespace korvanto
