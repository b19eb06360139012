// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/RasteriseCall.h"

#include <cmath>

#include "pixels/CoverageRaster.h"

namespace korvanto {

namespace {

// The logical rectangle at `corner`, `size` wide and high, on the device pixels.
void FillLogical(const PixelView& image, const ViewMapping& view, PixelPoint corner,
                 PixelPoint size, Color color, BoxEdges edges, const PixelRect& clip) {
    // Takes whole device pixels, so the edges are painted at full strength rather than by partial
    // coverage.
    if (edges == BoxEdges::WholePixels) {
        const PixelRect r = view.DeviceRectCovering(corner.x, corner.y, size.x, size.y);
        FillRect(image, r.left, r.top, r.right, r.bottom, color, clip);
        return;
    }
    // The far edges are mapped from corner plus size, not from a size mapped on its own, so
    // rectangles that meet at a logical coordinate also meet on the device.
    FillRect(image, view.ToDevice(corner.x), view.ToDevice(corner.y),
             view.ToDevice(corner.x + size.x), view.ToDevice(corner.y + size.y), color, clip);
}

}  // namespace

void RasteriseCall(const PixelView& image, const ViewMapping& view, const DrawCall& call,
                   BoxEdges edges, const PixelRect& clip) {
    // ToDevice() serves for lengths and positions alike here, so it has to remain a plain scale
    // with no offset.
    const double penWidth = view.ToDevice(call.penWidth);
    switch (call.kind) {
        case DrawCall::Kind::Line:
            StrokeSegment(image, view.LogicalToDevice(call.p1), view.LogicalToDevice(call.p2),
                          penWidth, call.color, clip);
            break;
        case DrawCall::Kind::Arc:
            // The radius may be negative, and its size alone decides the circle. The clip is
            // narrowed to the footprint from ArcCall(), so nothing beyond it is painted even when
            // the caller's clip is larger.
            StrokeArc(image, view.LogicalToDevice(call.p1), view.ToDevice(std::abs(call.radius)),
                      call.startDegrees, call.spanDegrees, penWidth, call.color,
                      clip.Intersected(call.footprint));
            break;
        case DrawCall::Kind::Dot:
            // The radius is already half the pen, so the pen width is not applied again.
            FillDisc(image, view.LogicalToDevice(call.p1), view.ToDevice(call.radius), call.color,
                     clip);
            break;
        case DrawCall::Kind::Box: {
            // Filled, and outlined pen-wide about its edges in the same colour, square-cornered.
            const double half = call.penWidth / 2.0;
            if (edges == BoxEdges::Blended) {
                // The outline as the painter strokes it: each edge moved out by half the pen.
                FillRect(image, view.ToDevice(call.p1.x - half), view.ToDevice(call.p1.y - half),
                         view.ToDevice(call.p2.x + half), view.ToDevice(call.p2.y + half),
                         call.color, clip);
                break;
            }
            // The size grows by the whole pen because the corner has moved out by half of it: from
            // 10 to 20 with a pen of 4, the box starts at 8, is 14 wide and ends at 22.
            FillLogical(
                image, view, {call.p1.x - half, call.p1.y - half},
                {call.p2.x - call.p1.x + call.penWidth, call.p2.y - call.p1.y + call.penWidth},
                call.color, edges, clip);
            break;
        }
        case DrawCall::Kind::Pixel:
            // One logical pixel, which covers several device pixels where the scale is above one.
            FillLogical(image, view, call.p1, {1.0, 1.0}, call.color, edges, clip);
            break;
        case DrawCall::Kind::Text:  // needs its mask: RasteriseText
            break;
    }
}

void RasteriseText(const PixelView& image, const ViewMapping& view, const DrawCall& call,
                   const LabelMask& mask, const PixelRect& clip) {
    // The mask's offset from the baseline origin is in logical pixels, so it is added before the
    // mapping. The sum is then rounded to the nearest device pixel, 10.4 to 10 and 10.6 to 11,
    // because the mask is placed at whole pixels.
    const PixelPoint topLeft =
        view.LogicalToDevice({call.p1.x + mask.offset.x, call.p1.y + mask.offset.y});
    FillMask(image, mask.coverage, static_cast<int>(std::lround(topLeft.x)),
             static_cast<int>(std::lround(topLeft.y)), call.color, clip);
}

}  // namespace korvanto
