// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "qtsurface/RasterSurface.h"
#include "support/DecidedShape.h"
#include "support/PictureCompare.h"

namespace korvanto {
namespace {

using testing::DecidedRaster;

using testing::DifferingPixels;

// What a window that repaints only `logical` shows of the picture afterwards.
void CopyDevicePixels(const QImage& from, QImage& to, QRect logical) {
    const qreal r = from.devicePixelRatio();
    const QRect device =
        QRectF(logical.x() * r, logical.y() * r, logical.width() * r, logical.height() * r)
            .toAlignedRect()
            .intersected(from.rect());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(to.scanLine(y));
        std::copy(source + device.left(), source + device.right() + 1, target + device.left());
    }
}

std::vector<int> Forward() {
    std::vector<int> steps;
    for (int s = 0; s <= 360; ++s) {
        steps.push_back(s);
    }
    return steps;
}

std::vector<int> Backward() {
    std::vector<int> steps = Forward();
    return {steps.rbegin(), steps.rend()};
}

// Jumps between and within phases, as a learner dragging the bar makes them.
std::vector<int> Jumps() {
    return {0, 300, 299, 300, 150, 151, 360, 59, 60, 61, 270, 269, 1, 0, 200, 200, 90, 359};
}

struct RedrawCase {
    std::string name;
    QSize size;
    qreal ratio;
    int preset;  // the option button, 0 to 3
    bool trails;
    std::vector<int> steps;

    friend void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }
};

class RedrawTest : public ::testing::TestWithParam<RedrawCase> {};

// Each frame, redrawn only where it changed and presented only where it was damaged, is pixel
// for pixel the frame that a whole copy of the layer and drawing every call give.
TEST_P(RedrawTest, GivesExactlyThePictureOfAFullRedraw) {
    const RedrawCase& c = GetParam();
    DecidedRaster changes(c.size, c.ratio, RasterSurface::Redraw::Changes, c.preset, c.trails);
    DecidedRaster everything(c.size, c.ratio, RasterSurface::Redraw::Everything, c.preset,
                             c.trails);
    QImage presented = changes.surface.visiblePicture().copy();
    (void)changes.surface.TakeDamage();
    for (const int step : c.steps) {
        changes.RenderStep(step);
        everything.RenderStep(step);
        const QImage& expected = everything.surface.visiblePicture();
        const QImage& actual = changes.surface.visiblePicture();
        ASSERT_EQ(actual.size(), expected.size());
        ASSERT_TRUE(actual == expected)
            << "step " << step << ": " << DifferingPixels(actual, expected) << " pixels differ";

        for (const QRect& rect : changes.surface.TakeDamage()) {
            CopyDevicePixels(actual, presented, rect);
        }
        ASSERT_TRUE(presented == expected) << "step " << step << ": the damage missed "
                                           << DifferingPixels(presented, expected) << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RedrawTest,
    ::testing::Values(
        RedrawCase{"Sixty_AllTrails_Forward", {829, 412}, 1.0, 3, true, Forward()},
        RedrawCase{"Sixty_AllTrails_Backward", {829, 412}, 1.0, 3, true, Backward()},
        RedrawCase{"Semicircle_AllTrails_Ratio125", {829, 412}, 1.25, 0, true, Forward()},
        RedrawCase{"Ninety_AllTrails_Ratio2_Jumps", {829, 412}, 2.0, 2, true, Jumps()},
        RedrawCase{"HundredTwenty_NoTrails_Forward", {829, 412}, 1.0, 1, false, Forward()},
        RedrawCase{"Sixty_AllTrails_4k_Jumps", {3840, 2160}, 1.0, 3, true, Jumps()}),
    [](const ::testing::TestParamInfo<RedrawCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvanto
