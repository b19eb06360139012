// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/DrawCall.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace korvanto {

namespace {

// Anti-aliasing and curve flattening reach a little beyond the exact outline.
constexpr int kFootprintMargin = 2;

// Compares the stored bytes, not the values: a NaN coordinate matches its own repeat, so such a
// call does not count as changed in every frame, while 0.0 and -0.0 differ, which costs no more
// than a needless redraw.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(PixelPoint a, PixelPoint b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

// A logical rectangle as origin and size, grown and normalised in the order of operations the
// footprints have always been computed in.
struct Extent {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    static Extent Between(PixelPoint a, PixelPoint b) { return {a.x, a.y, b.x - a.x, b.y - a.y}; }

    // A negative size moves the origin to the other edge: x 10 with width -4 becomes x 6 with
    // width 4.
    Extent Normalized() const {
        Extent e = *this;
        if (e.width < 0) {
            e.x += e.width;
            e.width = -e.width;
        }
        if (e.height < 0) {
            e.y += e.height;
            e.height = -e.height;
        }
        return e;
    }

    Extent Grown(double spread) const {
        return {x - spread, y - spread, width + spread + spread, height + spread + spread};
    }
};

// Normalises before growing, since a negative width would shrink instead: -10 with a spread of 2
// would become -6. The margin is added after the mapping, so it counts device pixels whatever the
// scale. A call wholly outside the picture ends with the empty rectangle.
PixelRect Footprint(const ViewMapping& view, const Extent& logical, double spread) {
    const Extent grown = logical.Normalized().Grown(spread);
    return view.DeviceRectCovering(grown.x, grown.y, grown.width, grown.height)
        .Grown(kFootprintMargin)
        .Intersected(view.DeviceBounds());
}

}  // namespace

// `footprint` and `textBounds` are not compared, so the answer holds only between calls made with
// the same view and the same text measurement. Calls that fail here may still paint alike, such as
// arcs whose radii differ only in sign.
bool DrawCall::SameDrawing(const DrawCall& other) const {
    return kind == other.kind && color == other.color && penWidth == other.penWidth &&
           SameBits(p1, other.p1) && SameBits(p2, other.p2) && SameBits(radius, other.radius) &&
           SameBits(startDegrees, other.startDegrees) && SameBits(spanDegrees, other.spanDegrees) &&
           text == other.text && fontName == other.fontName &&
           SameBits(fontPoints, other.fontPoints);
}

DrawCall LineCall(const ViewMapping& view, Point from, Point to, int penWidth, Color color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.color = color;
    call.penWidth = penWidth;
    call.p1 = view.WorldToLogical(from);
    call.p2 = view.WorldToLogical(to);
    // The stroke reaches half the pen to either side of the line, 1.5 for a pen of 3. The ends may
    // come in any order, because Footprint() normalises the extent.
    call.footprint = Footprint(view, Extent::Between(call.p1, call.p2), penWidth / 2.0);
    return call;
}

DrawCall BoxCall(const ViewMapping& view, Point corner, Point opposite, int penWidth, Color color) {
    // Normalised here, not just in Footprint(), because RasteriseCall() moves p1 up and left and
    // p2 down and right by half the pen, which needs p1 to be the top-left corner.
    const Extent box =
        Extent::Between(view.WorldToLogical(corner), view.WorldToLogical(opposite)).Normalized();
    DrawCall call;
    call.kind = DrawCall::Kind::Box;
    call.color = color;
    call.penWidth = penWidth;
    call.p1 = {box.x, box.y};
    call.p2 = {box.x + box.width, box.y + box.height};
    call.footprint = Footprint(view, box, penWidth / 2.0);
    return call;
}

DrawCall ArcCall(const ViewMapping& view, Point centre, double radius, double start, double end,
                 int penWidth, Color color) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    constexpr double kDegrees = 180 / std::numbers::pi;
    double span = end - start;
    // An end below the start means that the arc passes through angle zero: from 270 to 90 degrees
    // the difference is -180, and one turn more makes it 180. Equal angles keep a span of zero.
    if (span < 0) {
        span += kTwoPi;
    }
    DrawCall call;
    call.kind = DrawCall::Kind::Arc;
    call.color = color;
    call.penWidth = penWidth;
    call.p1 = view.WorldToLogical(centre);
    call.radius = radius * view.PixelsPerUnit();
    // Counter-clockwise on the screen is the same sense as in the y-up world.
    call.startDegrees = start * kDegrees;
    call.spanDegrees = span * kDegrees;

    // The arc's own extent: its ends and the quarter points it passes.
    const double r = std::abs(call.radius);
    // The sine is subtracted because y runs down: at 90 degrees the point lies `r` above the
    // centre.
    const auto at = [&](double degrees) {
        const double a = degrees / kDegrees;
        return PixelPoint{call.p1.x + r * std::cos(a), call.p1.y - r * std::sin(a)};
    };
    const PixelPoint first = at(call.startDegrees);
    double minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    const auto include = [&](PixelPoint p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    };
    include(at(call.startDegrees + call.spanDegrees));
    // Between its ends an arc reaches furthest at multiples of 90 degrees. From 30 with a span of
    // 100, the first multiple is 90, which is included, and 180 lies past the end at 130. Without
    // the point at 90 the extent would miss the top of the arc.
    for (double quarter = std::ceil(call.startDegrees / 90) * 90;
         quarter <= call.startDegrees + call.spanDegrees; quarter += 90) {
        include(at(quarter));
    }
    // RasteriseCall() clips an arc to this footprint, so one that is too small would cut off
    // painted pixels.
    call.footprint =
        Footprint(view, Extent::Between({minX, minY}, {maxX, maxY}), penWidth / 2.0 + 1.0);
    return call;
}

DrawCall DotCall(const ViewMapping& view, Point at, int penWidth, Color color) {
    const PixelPoint centre = view.WorldToLogical(at);
    DrawCall call;
    call.color = color;
    call.penWidth = penWidth;
    if (penWidth == 1) {
        call.kind = DrawCall::Kind::Pixel;
        // Rounded down, so that (12.7, 5.2) names pixel (12, 5), and -0.3 falls in pixel -1,
        // outside the picture, rather than in pixel 0.
        call.p1 = {std::floor(centre.x), std::floor(centre.y)};
        call.footprint = Footprint(view, {call.p1.x, call.p1.y, 1.0, 1.0}, 0.0);
    } else {
        call.kind = DrawCall::Kind::Dot;
        call.p1 = centre;
        call.radius = penWidth / 2.0;
        // A point of no size, grown by the radius, gives the square around the dot: 5 by 5 logical
        // pixels for a pen of 5.
        call.footprint = Footprint(view, {centre.x, centre.y, 0.0, 0.0}, call.radius);
    }
    return call;
}

DrawCall TextCall(const ViewMapping& view, Point topLeft, const std::string& text,
                  const std::string& fontName, double fontPoints,
                  const TextMeasurement& measurement, Color color) {
    const PixelPoint corner = view.WorldToLogical(topLeft);
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.color = color;
    // Moves from the top of the text to its baseline: a top at 40 with an ascent of 12 gives 52.
    // The pen width keeps its default, so a change of pen does not make the same text a different
    // call.
    call.p1 = {corner.x, corner.y + measurement.ascent};
    call.text = text;
    call.fontName = fontName;
    call.fontPoints = fontPoints;
    call.textBounds = measurement.bounds;
    const PixelRect& b = measurement.bounds;
    // The measured ink is relative to the baseline origin, so it is shifted to where the text
    // stands. The spread leaves room for ink beyond the measured bounds: a line height of 20 adds
    // 6 on each side.
    const Extent ink{b.left + call.p1.x, b.top + call.p1.y, static_cast<double>(b.width()),
                     static_cast<double>(b.height())};
    call.footprint = Footprint(view, ink, measurement.lineHeight / 4.0 + 1.0);
    return call;
}

}  // namespace korvanto
