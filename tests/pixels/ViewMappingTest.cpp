// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pixels/ViewMapping.h"

namespace korvanto {
namespace {

// 200 x 200 logical pixels showing world x and y from -2 to 2: 50 pixels per unit, origin in
// the middle.
const ViewMapping kSquare(-2, 2, 2, -2, 200, 200, 1.0);
// The window's design size and view, on a screen at 125 %.
const ViewMapping kDesign(-1, 16, 15, -4, 829, 412, 1.25);

struct PointCase {
    std::string name;
    ViewMapping view;
    Point world;
    PixelPoint logical;

    friend void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }
};

class ViewMappingPointTest : public ::testing::TestWithParam<PointCase> {};

// Both directions start from the table's values, not from each other's result, so two errors that
// cancel out cannot pass.
TEST_P(ViewMappingPointTest, MapsWorldToLogicalPixelsAndBack) {
    const PointCase& c = GetParam();
    const PixelPoint logical = c.view.WorldToLogical(c.world);
    EXPECT_DOUBLE_EQ(logical.x, c.logical.x);
    EXPECT_DOUBLE_EQ(logical.y, c.logical.y);
    const Point world = c.view.LogicalToWorld(c.logical);
    // An absolute tolerance, because some expected coordinates are 0, where a comparison in units
    // of the last place would allow almost no rounding error.
    EXPECT_NEAR(world.x, c.world.x, 1e-12);
    EXPECT_NEAR(world.y, c.world.y, 1e-12);
}

// World y grows upwards and pixel y downwards: y = 1 in the square view is (2 - 1) * 50 = 50 from
// the top. In the design view O is at x = 3 * 829 / 16 = 155.4375 and y = 16 * 412 / 20 = 329.6,
// so the axes have different scales.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewMappingPointTest,
    ::testing::Values(PointCase{"TopLeftCorner", kSquare, {-2, 2}, {0, 0}},
                      PointCase{"BottomRightCorner", kSquare, {2, -2}, {200, 200}},
                      PointCase{"YIsUp", kSquare, {0, 1}, {100, 50}},
                      PointCase{"LowerRightQuarter", kSquare, {1, -1}, {150, 150}},
                      PointCase{"DesignGroundAtO", kDesign, {2, 0}, {155.4375, 329.6}},
                      PointCase{"DesignBottomRightCorner", kDesign, {15, -4}, {829, 412}}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST(ViewMappingTest, CountsLogicalPixelsPerWorldUnitAlongX) {
    EXPECT_DOUBLE_EQ(kSquare.PixelsPerUnit(), 50.0);
    EXPECT_DOUBLE_EQ(kDesign.PixelsPerUnit(), 829.0 / 16.0);
}

TEST(ViewMappingTest, ScalesLogicalToDevicePixels) {
    EXPECT_EQ(kDesign.LogicalToDevice({10, 20}), (PixelPoint{12.5, 25}));
    EXPECT_DOUBLE_EQ(kDesign.ToDevice(4), 5.0);
    EXPECT_DOUBLE_EQ(kDesign.ToLogical(5), 4.0);
    // 829 * 1.25 = 1036.25 is rounded up to 1037, while 412 * 1.25 is exactly 515.
    EXPECT_EQ(kDesign.DeviceBounds(), (PixelRect{0, 0, 1037, 515}))
        << "a part-covered device pixel at the edge belongs to the picture";
    EXPECT_EQ(kDesign.LogicalBounds(), (PixelRect{0, 0, 829, 412}));
}

struct RectCase {
    std::string name;
    double ratio;
    double x, y, width, height;  // logical
    PixelRect device;            // the device pixels it touches
    PixelRect logical;           // the logical pixels those touch

    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

class ViewMappingRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(ViewMappingRectTest, CoversEveryPixelTouchedEitherWay) {
    const RectCase& c = GetParam();
    // The rectangle methods take logical or device pixels, so the world range given here has no
    // bearing on the expected values.
    const ViewMapping view(0, 0, 1, -1, 100, 100, c.ratio);
    EXPECT_EQ(view.DeviceRectCovering(c.x, c.y, c.width, c.height), c.device);
    // Starts from the expected device rectangle, so an error in the line above does not spread to
    // this check.
    EXPECT_EQ(view.LogicalRectCovering(c.device), c.logical);
}

// Low edges round down and high edges round up, in both directions. At 1.25, 0.5 to 1.5 becomes
// 0.625 to 1.875 and so 0 to 2; going back, 2 / 1.25 = 1.6 gives 2 again. EmptyAt2 has no size,
// but its position, 2.5, lies inside device pixel 2, which still counts as touched.
INSTANTIATE_TEST_SUITE_P(
    Ratios, ViewMappingRectTest,
    ::testing::Values(RectCase{"WholePixelsAtOne", 1.0, 3, 4, 5, 6, {3, 4, 8, 10}, {3, 4, 8, 10}},
                      RectCase{"FractionsAtOne", 1.0, 2.5, 0.1, 1, 0.8, {2, 0, 4, 1}, {2, 0, 4, 1}},
                      RectCase{"FractionsAt125", 1.25, 0.5, 0.5, 1, 1, {0, 0, 2, 2}, {0, 0, 2, 2}},
                      RectCase{"WholePixelsAt2", 2.0, 1, 2, 3, 4, {2, 4, 8, 12}, {1, 2, 4, 6}},
                      RectCase{"EmptyAt2", 2.0, 1.25, 1.25, 0, 0, {2, 2, 3, 3}, {1, 1, 2, 2}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvanto
