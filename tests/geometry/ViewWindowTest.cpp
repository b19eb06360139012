// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "geometry/ViewWindow.h"

namespace korvanto {
namespace {

// Checks how ViewWindowFor derives the top and bottom edges in world units from a horizontal span
// and a size, and that it returns nothing for a size without area. The table varies the size
// against one fixed span, and shows that the sign of a width or height makes no difference.
struct ViewCase {
    const char* name;
    double width, height;
    double top, bottom;  // expected, for left -1 and right 15

    friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }
};

class ViewWindowForTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewWindowForTest, KeepsUnitsSquareWithTheGroundAtEightyPercent) {
    const ViewCase& c = GetParam();
    const auto edges = ViewWindowFor(-1.0, 15.0, c.width, c.height);
    // Stops the test here, as reading through an empty optional below would be undefined.
    ASSERT_TRUE(edges.has_value());
    EXPECT_EQ(edges->left, -1.0);
    EXPECT_EQ(edges->right, 15.0);
    // Square units fix the height: 800 by 800 over a span of 16 gives 16 units, 12.8 above the
    // ground at 0 and 3.2 below it.
    EXPECT_DOUBLE_EQ(edges->top, c.top);
    EXPECT_DOUBLE_EQ(edges->bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ViewWindowForTest,
    ::testing::Values(ViewCase{"design", 829, 412, 412.0 * 16 / 829 * 0.8, 412.0 * 16 / 829 * -0.2},
                      ViewCase{"square", 800, 800, 16.0 * 0.8, 16.0 * -0.2},
                      ViewCase{"tall", 100, 1000, 160.0 * 0.8, 160.0 * -0.2},
                      // Measured in world units of an earlier mapping, heights come out negative.
                      ViewCase{"negative_height", 16, -8, 8.0 * 0.8, 8.0 * -0.2},
                      ViewCase{"negative_width", -829, 412, 412.0 * 16 / 829 * 0.8,
                               412.0 * 16 / 829 * -0.2}),
    [](const auto& info) { return std::string(info.param.name); });

// One zero side is enough, whichever it is.
TEST(ViewWindowForTest, NoAreaGivesNoWindow) {
    EXPECT_FALSE(ViewWindowFor(-1, 15, 0, 0).has_value());
    EXPECT_FALSE(ViewWindowFor(-1, 15, 829, 0).has_value());
    EXPECT_FALSE(ViewWindowFor(-1, 15, 0, 412).has_value());
}

}  // namespace
}  // namespace korvanto
