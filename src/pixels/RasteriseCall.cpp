// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/RasteriseCall.h"

#include <cmath>

#include "pixels/CoverageRaster.h"

namespace korvanto {

bool RasteriseCall(const PixelView& image, const ViewMapping& view, const DrawCall& call,
                   const PixelRect& clip) {
    const double penWidth = view.ToDevice(call.penWidth);
    switch (call.kind) {
        case DrawCall::Kind::Line:
            StrokeSegment(image, view.LogicalToDevice(call.p1), view.LogicalToDevice(call.p2),
                          penWidth, call.color, clip);
            return true;
        case DrawCall::Kind::Arc:
            StrokeArc(image, view.LogicalToDevice(call.p1), view.ToDevice(std::abs(call.radius)),
                      call.startDegrees, call.spanDegrees, penWidth, call.color,
                      clip.Intersected(call.footprint));
            return true;
        case DrawCall::Kind::Dot:
            FillDisc(image, view.LogicalToDevice(call.p1), view.ToDevice(call.radius), call.color,
                     clip);
            return true;
        case DrawCall::Kind::Box:
        case DrawCall::Kind::Pixel:
        case DrawCall::Kind::Text:
            break;
    }
    return false;
}

}  // namespace korvanto
