// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/ViewMapping.h"

#include <cmath>

namespace korvanto {

namespace {

// The whole pixels from `from` to `to` (continuous, from <= to) touch.
void Covering(double from, double to, int& first, int& end) {
    // `end` is exclusive: 2.3 to 5.0 gives 2 and 5, as a range ending on a boundary does not touch
    // the next pixel.
    first = static_cast<int>(std::floor(from));
    end = static_cast<int>(std::ceil(to));
}

}  // namespace

// ToDevice reads the ratio, so `devicePixelRatio_` must stay declared before the device sizes it
// initialises. They round up: 101 logical pixels at 1.25 are 126.25, kept as 127.
ViewMapping::ViewMapping(double left, double top, double right, double bottom, int logicalWidth,
                         int logicalHeight, double devicePixelRatio)
    : left_(left),
      top_(top),
      right_(right),
      bottom_(bottom),
      logicalWidth_(logicalWidth),
      logicalHeight_(logicalHeight),
      devicePixelRatio_(devicePixelRatio),
      deviceWidth_(static_cast<int>(std::ceil(ToDevice(logicalWidth)))),
      deviceHeight_(static_cast<int>(std::ceil(ToDevice(logicalHeight)))) {}

ViewMapping ViewMapping::WithWorld(double left, double top, double right, double bottom) const {
    return ViewMapping(left, top, right, bottom, logicalWidth_, logicalHeight_, devicePixelRatio_);
}

ViewMapping ViewMapping::WithPixels(int logicalWidth, int logicalHeight,
                                    double devicePixelRatio) const {
    return ViewMapping(left_, top_, right_, bottom_, logicalWidth, logicalHeight, devicePixelRatio);
}

// The world's opposite edges must differ. A bottom below the top turns y over: with top 10, bottom
// -10 and height 200, world y 5 lands at -5 * 200 / -20 = 50.
PixelPoint ViewMapping::WorldToLogical(Point world) const {
    return {(world.x - left_) * logicalWidth_ / (right_ - left_),
            (world.y - top_) * logicalHeight_ / (bottom_ - top_)};
}

Point ViewMapping::LogicalToWorld(PixelPoint logical) const {
    return {left_ + logical.x * (right_ - left_) / logicalWidth_,
            top_ + logical.y * (bottom_ - top_) / logicalHeight_};
}

double ViewMapping::PixelsPerUnit() const {
    return logicalWidth_ / (right_ - left_);
}

PixelPoint ViewMapping::LogicalToDevice(PixelPoint logical) const {
    return {ToDevice(logical.x), ToDevice(logical.y)};
}

// Rounds only after the far edge is added up: x 1 and width 1 at ratio 1.5 run from 1.5 to 3.0,
// giving 1 to 3.
PixelRect ViewMapping::DeviceRectCovering(double x, double y, double width, double height) const {
    const double deviceX = ToDevice(x);
    const double deviceY = ToDevice(y);
    PixelRect rect;
    Covering(deviceX, deviceX + ToDevice(width), rect.left, rect.right);
    Covering(deviceY, deviceY + ToDevice(height), rect.top, rect.bottom);
    return rect;
}

PixelRect ViewMapping::LogicalRectCovering(const PixelRect& device) const {
    const double x = ToLogical(device.left);
    const double y = ToLogical(device.top);
    PixelRect rect;
    Covering(x, x + ToLogical(device.width()), rect.left, rect.right);
    Covering(y, y + ToLogical(device.height()), rect.top, rect.bottom);
    return rect;
}

}  // namespace korvanto
