// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/Point.h"
#include "pixels/PixelPoint.h"
#include "pixels/PixelRect.h"

namespace korvanto {

// Where the world lies on the picture: the client area's top-left corner shows (left, top), its
// bottom-right (right, bottom). Logical pixels are the client area's own (pen widths and fonts
// are in them); device pixels are the picture's, `devicePixelRatio` to a logical pixel. Every
// conversion between the three goes through here.
class ViewMapping {
  public:
    ViewMapping() = default;
    ViewMapping(double left, double top, double right, double bottom, int logicalWidth,
                int logicalHeight, double devicePixelRatio);

    // The same pixels showing another part of the world, and the same world on other pixels.
    ViewMapping WithWorld(double left, double top, double right, double bottom) const;
    ViewMapping WithPixels(int logicalWidth, int logicalHeight, double devicePixelRatio) const;

    double left() const { return left_; }
    double top() const { return top_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    double devicePixelRatio() const { return devicePixelRatio_; }

    PixelPoint WorldToLogical(Point world) const;
    Point LogicalToWorld(PixelPoint logical) const;
    // Logical pixels per world unit, along x.
    double PixelsPerUnit() const;

    // Lengths and positions between logical and device pixels.
    double ToDevice(double logical) const { return logical * devicePixelRatio_; }
    double ToLogical(double device) const { return device / devicePixelRatio_; }
    PixelPoint LogicalToDevice(PixelPoint logical) const;

    // The device pixels the logical rectangle at (x, y), `width` by `height`, touches.
    PixelRect DeviceRectCovering(double x, double y, double width, double height) const;
    // The logical pixels the device rectangle touches.
    PixelRect LogicalRectCovering(const PixelRect& device) const;
    // The picture: every device pixel of the client area.
    PixelRect DeviceBounds() const { return {0, 0, deviceWidth_, deviceHeight_}; }
    PixelRect LogicalBounds() const { return {0, 0, logicalWidth_, logicalHeight_}; }

  private:
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = -1.0;
    int logicalWidth_ = 1;
    int logicalHeight_ = 1;
    double devicePixelRatio_ = 1.0;
    int deviceWidth_ = 1;
    int deviceHeight_ = 1;
};

}  // namespace korvanto
