// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/CoverageRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "pixels/PixelColor.h"

namespace korvanto {

namespace {

constexpr int Red(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 16) & 0xff);
}
constexpr int Green(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 8) & 0xff);
}
constexpr int Blue(std::uint32_t pixel) {
    return static_cast<int>(pixel & 0xff);
}
constexpr int Alpha(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

// Blends `color`, already in the picture's channel order, over the pixel by the coverage
// `amount` (full at 1, none at 0 or below).
inline void Cover(std::uint32_t& pixel, Color color, double amount) {
    if (amount <= 0.0) {
        return;
    }
    if (amount >= 1.0) {
        pixel = OpaqueWord(color.r, color.g, color.b);
        return;
    }
    const int a = static_cast<int>(amount * 256.0);
    const auto mix = [a](int top, int bottom) { return (top * a + bottom * (256 - a)) >> 8; };
    pixel =
        OpaqueWord(mix(color.r, Red(pixel)), mix(color.g, Green(pixel)), mix(color.b, Blue(pixel)));
}

// The squared length within which Cover() surely gets a coverage of 1 or more from `reach`
// minus the length, with room to spare for the rounding of the squared length and of that
// difference; -1 when no length is short enough.
double SquaredFullCoverLength(double reach) {
    const double full = reach - 1.0;
    return full > 0.0 ? full * full * (1.0 - 1e-9) : -1.0;
}

// x * a / 255, rounded as Qt's raster engine rounds it.
constexpr int MultiplyBy255ths(int x, int a) {
    const int t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

// Blends as Qt's raster engine blends a solid colour by a coverage `alpha` of 255: the colour's
// share and the pixel's share, each rounded.
inline void CoverBy255ths(std::uint32_t& pixel, Color color, int alpha) {
    if (alpha >= 255) {
        pixel = OpaqueWord(color.r, color.g, color.b);
        return;
    }
    const auto mix = [alpha](int top, int bottom) {
        return MultiplyBy255ths(top, alpha) + MultiplyBy255ths(bottom, 255 - alpha);
    };
    pixel =
        OpaqueWord(mix(color.r, Red(pixel)), mix(color.g, Green(pixel)), mix(color.b, Blue(pixel)));
}

// Edges are placed to 1/64 of a pixel, as the raster engine places an outline.
constexpr int kEdgeSteps = 64;

// The edges from `from` to `to` in 1/64 pixels, kept within a pixel of [first, end).
struct Span {
    long from;
    long to;

    static Span Of(double from, double to, int first, int end) {
        const auto place = [&](double v) {
            return std::lround(std::clamp(v, first - 1.0, end + 1.0) * kEdgeSteps);
        };
        return {place(from), place(to)};
    }
    // How much of pixel i it covers, in 1/64.
    int Over(int i) const {
        const long lo = std::max(from, static_cast<long>(i) * kEdgeSteps);
        const long hi = std::min(to, static_cast<long>(i + 1) * kEdgeSteps);
        return hi > lo ? static_cast<int>(hi - lo) : 0;
    }
};

// Rows from `top` to `bottom` (continuous), clipped; both ends included.
struct RowRange {
    int first;
    int last;
};

RowRange Rows(double top, double bottom, const PixelRect& clip) {
    return {std::max(clip.top, static_cast<int>(std::floor(top))),
            std::min(clip.bottom - 1, static_cast<int>(std::ceil(bottom)))};
}

// Pixels whose centres lie in [from, to], clipped.
RowRange Columns(double from, double to, const PixelRect& clip) {
    return {std::max(clip.left, static_cast<int>(std::ceil(from - 0.5))),
            std::min(clip.right - 1, static_cast<int>(std::floor(to - 0.5)))};
}

// Where the row at height y crosses the disc of radius r about c; false when it misses.
bool CrossDisc(PixelPoint c, double r, double y, double& from, double& to) {
    const double dy = y - c.y;
    if (std::abs(dy) > r) {
        return false;
    }
    const double half = std::sqrt(r * r - dy * dy);
    from = c.x - half;
    to = c.x + half;
    return true;
}

// Cover() sees only which of these a coverage falls in: none (0 or less), full (1 or more), or
// one of the 256ths between. True when `fast` and every coverage within `error` of it fall in
// the same one.
bool SameCoverStep(double fast, double error) {
    const double steps = fast * 256.0;
    const double margin = error * 256.0;
    if (steps <= -margin || steps >= 256.0 + margin) {
        return true;
    }
    if (steps <= margin) {
        return false;
    }
    // Positive and below 257 here: the cast is the floor.
    const double fraction = steps - static_cast<int>(steps);
    return fraction > margin && fraction < 1.0 - margin;
}

// Rounding bounds the error of sqrt(x*x + y*y) and of std::hypot(x, y) each to a few units in the
// last place of the length; this is generously more, also for what the coverage's arithmetic
// adds.
constexpr double kLengthTolerance = 1e-13;

// `amount(length)` with the length of (x, y) as std::hypot gives it, for a coverage that lies
// within a length's error of `amount(sqrt(x*x + y*y))`: the square root alone where that falls
// in the same cover step, std::hypot near a step's edge. `scale` bounds the other lengths that
// the coverage adds to or takes from the length.
template <typename Amount>
double CoverageByLength(double x, double y, double scale, const Amount& amount) {
    const double fast = std::sqrt(x * x + y * y);
    const double coverage = amount(fast);
    if (SameCoverStep(coverage, kLengthTolerance * (fast + scale + 1.0))) {
        return coverage;
    }
    return amount(std::hypot(x, y));
}

// Narrows [from, to] to the x where lo <= a*x + b <= hi; false when nothing is left.
bool Narrow(double a, double b, double lo, double hi, double& from, double& to) {
    if (a == 0.0) {
        return b >= lo && b <= hi;
    }
    double x1 = (lo - b) / a;
    double x2 = (hi - b) / a;
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    from = std::max(from, x1);
    to = std::min(to, x2);
    return from <= to;
}

}  // namespace

void FillDisc(const PixelView& image, PixelPoint centre, double radius, Color color,
              PixelRect clip) {
    clip = clip.Intersected(image.Bounds());
    color = InChannelOrder(color, image.order);
    const double reach = radius + 0.5;
    const double full = SquaredFullCoverLength(reach);
    const std::uint32_t solid = OpaqueWord(color.r, color.g, color.b);
    const RowRange rows = Rows(centre.y - reach, centre.y + reach, clip);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double cy = y + 0.5;
        double from = 0.0, to = 0.0;
        if (!CrossDisc(centre, reach, cy, from, to)) {
            continue;
        }
        std::uint32_t* row = image.Row(y);
        const double dy = cy - centre.y;
        const RowRange columns = Columns(from, to, clip);
        for (int x = columns.first; x <= columns.last; ++x) {
            const double dx = x + 0.5 - centre.x;
            const double squared = dx * dx + dy * dy;
            if (squared <= full) {
                row[x] = solid;
                continue;
            }
            Cover(row[x], color, reach - std::sqrt(squared));
        }
    }
}

void StrokeSegment(const PixelView& image, PixelPoint p, PixelPoint q, double width, Color color,
                   PixelRect clip) {
    clip = clip.Intersected(image.Bounds());
    const double reach = width / 2.0 + 0.5;
    const double dx = q.x - p.x;
    const double dy0 = q.y - p.y;
    const double length = std::hypot(dx, dy0);
    if (length < 1e-9) {
        FillDisc(image, p, width / 2.0, color, clip);
        return;
    }
    color = InChannelOrder(color, image.order);
    const double ux = dx / length;  // along the segment
    const double uy = dy0 / length;
    const double full = SquaredFullCoverLength(reach);
    const std::uint32_t solid = OpaqueWord(color.r, color.g, color.b);
    const RowRange rows = Rows(std::min(p.y, q.y) - reach, std::max(p.y, q.y) + reach, clip);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double cy = y + 0.5;
        // The capsule is convex: the row meets it in one interval, the hull of where it meets
        // the two end discs and the band between them.
        double from = std::numeric_limits<double>::infinity();
        double to = -from;
        double a = 0.0, b = 0.0;
        if (CrossDisc(p, reach, cy, a, b)) {
            from = std::min(from, a);
            to = std::max(to, b);
        }
        if (CrossDisc(q, reach, cy, a, b)) {
            from = std::min(from, a);
            to = std::max(to, b);
        }
        double bandFrom = -std::numeric_limits<double>::infinity();
        double bandTo = -bandFrom;
        const double dy = cy - p.y;
        // Along the segment: 0 <= (x - p.x) u.x + dy u.y <= length; across: |(x - p.x) u.y - dy
        // u.x| <= reach.
        if (Narrow(ux, dy * uy - p.x * ux, 0.0, length, bandFrom, bandTo) &&
            Narrow(uy, -dy * ux - p.x * uy, -reach, reach, bandFrom, bandTo)) {
            from = std::min(from, bandFrom);
            to = std::max(to, bandTo);
        }
        if (!(from <= to)) {
            continue;
        }
        std::uint32_t* row = image.Row(y);
        const RowRange columns = Columns(from, to, clip);
        for (int x = columns.first; x <= columns.last; ++x) {
            const double px = x + 0.5 - p.x;
            const double t = std::clamp(px * ux + dy * uy, 0.0, length);
            const double ex = px - t * ux;
            const double ey = dy - t * uy;
            const double squared = ex * ex + ey * ey;
            if (squared <= full) {
                row[x] = solid;
                continue;
            }
            Cover(row[x], color, reach - std::sqrt(squared));
        }
    }
}

void FillMask(const PixelView& image, const ConstPixelView& mask, int left, int top, Color color,
              PixelRect clip) {
    const PixelRect area =
        PixelRect{left, top, left + mask.width, top + mask.height}.Intersected(clip).Intersected(
            image.Bounds());
    color = InChannelOrder(color, image.order);
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = image.Row(y);
        const std::uint32_t* coverage = mask.Row(y - top);
        for (int x = area.left; x < area.right; ++x) {
            const int alpha = Alpha(coverage[x - left]);
            if (alpha != 0) {
                Cover(row[x], color, alpha == 255 ? 1.0 : alpha / 256.0);
            }
        }
    }
}

void StrokeArc(const PixelView& image, PixelPoint centre, double radius, double startDegrees,
               double spanDegrees, double width, Color color, PixelRect clip) {
    clip = clip.Intersected(image.Bounds());
    color = InChannelOrder(color, image.order);
    const double reach = width / 2.0 + 0.5;
    const double outer = radius + reach;
    const double inner = radius - reach;
    // Directions in the usual y-up sense: the screen's y is flipped.
    const double start = startDegrees * std::numbers::pi / 180.0;
    const double end = (startDegrees + spanDegrees) * std::numbers::pi / 180.0;
    const PixelPoint s{std::cos(start), std::sin(start)};
    const PixelPoint e{std::cos(end), std::sin(end)};
    const PixelPoint capS{centre.x + radius * s.x, centre.y - radius * s.y};
    const PixelPoint capE{centre.x + radius * e.x, centre.y - radius * e.y};
    const auto cross = [](PixelPoint a, PixelPoint b) { return a.x * b.y - a.y * b.x; };
    const bool wide = spanDegrees > 180.0;
    const auto withinSpan = [&](PixelPoint v) {
        if (spanDegrees >= 360.0) {
            return true;
        }
        return wide ? !(cross(e, v) > 0.0 && cross(v, s) > 0.0)
                    : cross(s, v) >= 0.0 && cross(v, e) >= 0.0;
    };

    const auto ringCoverage = [&](double length) { return reach - std::abs(length - radius); };
    const double scale = radius + reach;
    // Squared lengths from the centre whose pixels are surely covered in full, with room to
    // spare for rounding; none unless the ring's hole is wide beside its fully covered band.
    const double band = reach - 1.0;
    const bool fullBand = band > 0.0 && radius > 2.0 * band;
    const double fullFrom = fullBand ? (radius - band) * (radius - band) * (1.0 + 1e-9) : 1.0;
    const double fullTo = fullBand ? (radius + band) * (radius + band) * (1.0 - 1e-9) : 0.0;
    const std::uint32_t solid = OpaqueWord(color.r, color.g, color.b);

    const RowRange rows = Rows(centre.y - outer, centre.y + outer, clip);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double cy = y + 0.5;
        double from = 0.0, to = 0.0;
        if (!CrossDisc(centre, outer, cy, from, to)) {
            continue;
        }
        // The row may pass through the hole of the ring: then it meets the ring twice.
        double holeFrom = 0.0, holeTo = 0.0;
        const bool hole = inner > 0.0 && CrossDisc(centre, inner, cy, holeFrom, holeTo);
        std::uint32_t* row = image.Row(y);
        const auto cover = [&](double a, double b) {
            const RowRange columns = Columns(a, b, clip);
            for (int x = columns.first; x <= columns.last; ++x) {
                const PixelPoint px{x + 0.5, cy};
                const PixelPoint v{px.x - centre.x, centre.y - px.y};
                if (withinSpan(v)) {
                    const double squared = v.x * v.x + v.y * v.y;
                    if (squared >= fullFrom && squared <= fullTo) {
                        row[x] = solid;
                    } else {
                        Cover(row[x], color, CoverageByLength(v.x, v.y, scale, ringCoverage));
                    }
                    continue;
                }
                // Outside the span the nearer cap's centre decides.
                const double sx = px.x - capS.x;
                const double sy = px.y - capS.y;
                const double ex = px.x - capE.x;
                const double ey = px.y - capE.y;
                const double fast = std::sqrt(std::min(sx * sx + sy * sy, ex * ex + ey * ey));
                const double coverage = reach - fast;
                if (SameCoverStep(coverage, kLengthTolerance * (fast + scale + 1.0))) {
                    Cover(row[x], color, coverage);
                } else {
                    Cover(row[x], color, reach - std::min(std::hypot(sx, sy), std::hypot(ex, ey)));
                }
            }
        };
        if (hole) {
            cover(from, holeFrom);
            cover(holeTo, to);
        } else {
            cover(from, to);
        }
    }
}

void FillRect(const PixelView& image, double left, double top, double right, double bottom,
              Color color, PixelRect clip) {
    clip = clip.Intersected(image.Bounds())
               .Intersected({static_cast<int>(std::floor(std::clamp(left, -1e9, 1e9))),
                             static_cast<int>(std::floor(std::clamp(top, -1e9, 1e9))),
                             static_cast<int>(std::ceil(std::clamp(right, -1e9, 1e9))),
                             static_cast<int>(std::ceil(std::clamp(bottom, -1e9, 1e9)))});
    if (clip.isEmpty()) {
        return;
    }
    color = InChannelOrder(color, image.order);
    const Span across = Span::Of(left, right, clip.left, clip.right);
    const Span down = Span::Of(top, bottom, clip.top, clip.bottom);
    // Columns wholly inside, between the partly covered ones at either end.
    int inFrom = clip.left;
    while (inFrom < clip.right && across.Over(inFrom) < kEdgeSteps) {
        ++inFrom;
    }
    int inTo = clip.right;
    while (inTo > inFrom && across.Over(inTo - 1) < kEdgeSteps) {
        --inTo;
    }
    const std::uint32_t solid = OpaqueWord(color.r, color.g, color.b);
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int rowCover = down.Over(y);
        if (rowCover == 0) {
            continue;
        }
        std::uint32_t* row = image.Row(y);
        const auto cover = [&](int x) {
            // The pixel's share of the box, of 256 rounded up, as the engine's area coverage.
            const int share = (across.Over(x) * rowCover + 15) / 16;
            if (share > 0) {
                CoverBy255ths(row[x], color, share);
            }
        };
        for (int x = clip.left; x < inFrom; ++x) {
            cover(x);
        }
        if (rowCover == kEdgeSteps) {
            std::fill(row + inFrom, row + inTo, solid);
        } else {
            for (int x = inFrom; x < inTo; ++x) {
                cover(x);
            }
        }
        for (int x = std::max(inTo, inFrom); x < clip.right; ++x) {
            cover(x);
        }
    }
}

}  // namespace korvanto
