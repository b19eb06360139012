// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pixels/DisjointRects.h"

namespace korvanto {
namespace {

// Checks that merging a set of rectangles gives disjoint ones that still cover the input, and that
// areas add up without overflow. The parameterised test looks at properties of the result, not at
// exact rectangles, so a case gives only its input and the number of rectangles left. Coverage is
// judged by this inclusive comparison, in which shared edges count as contained.
bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

struct MergeCase {
    std::string name;
    std::vector<PixelRect> rects;
    std::size_t count;  // rectangles left

    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
};

class DisjointRectsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(DisjointRectsTest, NeverOverlapsAndCoversTheInput) {
    const MergeCase& c = GetParam();
    const std::vector<PixelRect> merged = MergeIntoDisjoint(c.rects);
    // Without the count, one huge rectangle around everything would pass the checks below.
    EXPECT_EQ(merged.size(), c.count);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        EXPECT_FALSE(merged[i].isEmpty()) << "rectangle " << i;
        for (std::size_t j = i + 1; j < merged.size(); ++j) {
            EXPECT_FALSE(merged[i].Intersects(merged[j])) << "rectangles " << i << " and " << j;
        }
    }
    for (std::size_t k = 0; k < c.rects.size(); ++k) {
        if (c.rects[k].isEmpty()) {
            continue;
        }
        bool covered = false;
        for (const PixelRect& m : merged) {
            // A single merged rectangle has to hold the whole input; being covered by several
            // together is not enough.
            covered = covered || Contains(m, c.rects[k]);
        }
        EXPECT_TRUE(covered) << "input " << k;
    }
}

// OnlyEmpty has one rectangle of zero width and one with its edges reversed. NearlyTouching merges
// over a gap of 3, where the union is 230 against 200 pixels; in Diagonal it would be 900 against
// 200. In ScatteredMarks two pairs of marks merge and the empty one is dropped, which leaves 4 of
// 7.
INSTANTIATE_TEST_SUITE_P(
    Sets, DisjointRectsTest,
    ::testing::Values(MergeCase{"None", {}, 0},
                      MergeCase{"OnlyEmpty", {{5, 5, 5, 9}, {3, 3, 1, 1}}, 0},
                      MergeCase{"FarApart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, 2},
                      MergeCase{"Overlapping", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 1},
                      MergeCase{"NearlyTouching", {{0, 0, 10, 10}, {13, 0, 23, 10}}, 1},
                      MergeCase{"Nested", {{0, 0, 50, 50}, {10, 10, 20, 20}}, 1},
                      // The first two merge into a rectangle that then meets the third.
                      MergeCase{"Chain", {{0, 0, 10, 10}, {40, 40, 50, 50}, {8, 8, 42, 42}}, 1},
                      // Their union would be mostly new area: two copies are cheaper.
                      MergeCase{"Diagonal", {{0, 0, 10, 10}, {20, 20, 30, 30}}, 2},
                      MergeCase{"ScatteredMarks",
                                {{0, 0, 4, 4},
                                 {200, 0, 204, 4},
                                 {2, 2, 6, 6},
                                 {0, 200, 4, 204},
                                 {202, 2, 206, 6},
                                 {100, 100, 300, 300},
                                 {3, 3, 3, 3}},
                                4}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

TEST(TotalAreaTest, AddsTheAreasAndCountsEmptyAsNothing) {
    EXPECT_EQ(TotalArea({}), 0);
    // 100 + 50; the last rectangle has right before left, and multiplying its sides out would
    // wrongly take 8 away.
    EXPECT_EQ(TotalArea({{0, 0, 10, 10}, {20, 20, 25, 30}, {7, 7, 3, 9}}), 150);
    // Ten thousand million does not fit in 32 bits, so the sum has to be 64 bits wide.
    EXPECT_EQ(TotalArea({{0, 0, 100000, 100000}}), 10000000000LL);
}

}  // namespace
}  // namespace korvanto
