// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/Angles.h"
#include "support/CaseName.h"

namespace korvanto {
namespace {

// Pins down two geometry functions with tables of points and expected angles. MeasureAngle must
// return signed whole degrees, with special results close to zero, and ArcStartAngle a polar angle
// in radians, with special results when points are level. Both take pi as an argument, so the
// tests hand in the same kPi that they use for the expected values and for placing points through
// Polar.
constexpr double kPi = std::numbers::pi;

// Degrees run counter-clockwise from the positive x axis with y upwards: Polar(kO, 60) is (2 + 2
// cos 60, 2 sin 60), about (3, 1.73).
Point Polar(Point centre, double degrees, double radius = 2.0) {
    const double t = degrees * kPi / 180.0;
    return {centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)};
}

struct AngleCase {
    const char* name;
    Point p1, vertex, p2;
    double expected;
};

class MeasureAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(MeasureAngleTest, GivesSignedWholeDegrees) {
    const AngleCase& c = GetParam();
    // The comparison is exact, so a result of 59.6 in place of 60 fails.
    EXPECT_EQ(MeasureAngle(c.p1, c.vertex, c.p2, kPi), c.expected) << c.name;
}

const Point kO{2.0, 0.0};
const Point kRight{4.0, 0.0};

// The sign follows the turn from p2 to p1: p1 at 90 degrees and p2 at 0 give 90, and swapping them
// gives -90. The rows at 0.1 and 0.17 degrees expect 180, as do points on the vertex, while those
// from 0.19 to 0.49 expect 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureAngleTest,
    ::testing::Values(AngleCase{"counter-clockwise quarter", {0, 1}, {0, 0}, {1, 0}, 90},
                      AngleCase{"clockwise quarter", {1, 0}, {0, 0}, {0, 1}, -90},
                      AngleCase{"straight angle", {4, 0}, {2, 0}, {0, 0}, 180},
                      AngleCase{"zero angle", {4, 0}, {2, 0}, {30, 0}, 180},
                      AngleCase{"0.1 degrees", Polar(kO, 0.1), kO, kRight, 180},
                      AngleCase{"0.17 degrees", Polar(kO, 0.17), kO, kRight, 180},
                      AngleCase{"0.19 degrees", Polar(kO, 0.19), kO, kRight, 0},
                      AngleCase{"0.25 degrees", Polar(kO, 0.25), kO, kRight, 0},
                      AngleCase{"0.49 degrees", Polar(kO, 0.49), kO, kRight, 0},
                      AngleCase{"0.51 degrees", Polar(kO, 0.51), kO, kRight, 1},
                      AngleCase{"-0.51 degrees", Polar(kO, -0.51), kO, kRight, -1},
                      AngleCase{"179.85 degrees", Polar(kO, 179.85), kO, kRight, 180},
                      AngleCase{"59.6 rounds up", Polar(kO, 59.6), kO, kRight, 60},
                      AngleCase{"p1 on the vertex", kO, kO, Polar(kO, 37), 180},
                      AngleCase{"p2 on the vertex", Polar(kO, 37), kO, kO, 180},
                      AngleCase{"three equal points", kO, kO, kO, 180}),
    testing::ByCaseName());

struct StartCase {
    const char* name;
    Figure figure;
    double expected;
};

class ArcStartAngleTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ArcStartAngleTest, GivesPolarAngleOfA) {
    const StartCase& c = GetParam();
    // Allows 4 units in the last place, as the function may round differently on its way to the
    // same angle.
    EXPECT_DOUBLE_EQ(ArcStartAngle(c.figure, kPi), c.expected) << c.name;
}

// Each figure lists O, A and B in that order. A negative angle gets a full turn added: -60 degrees
// becomes 300, or 5/3 of pi.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcStartAngleTest,
    ::testing::Values(
        StartCase{"default semicircle", {{2, 0}, {4, 0}, {0, 0}}, 0.0},
        StartCase{"60 degrees", {{2, 0}, Polar(kO, 60), {0, 0}}, (60.0 / 180.0) * kPi},
        StartCase{
            "-60 degrees wraps", {{2, 0}, Polar(kO, -60), {5, 5}}, (-60.0 / 180.0) * kPi + 2 * kPi},
        StartCase{"level behind O", {{2, 0}, {0, 0}, {4, 2}}, kPi},
        StartCase{"level behind O and level with B", {{2, 0}, {0, 0}, {4, 0}}, 0.0},
        StartCase{"just above the grid counts as level", {{2, 0}, {4, 0.0009}, {0, 5}}, 0.0},
        StartCase{
            "just below the ground is not level", {{2, 0}, {4, -0.000000000001}, {0, 5}}, kPi}),
    testing::ByCaseName());

// A lies to the left of O, so its polar angle alone would be about pi; the rule for B has to bring
// the result to 0.
TEST(ArcStartAngleTest, LevelWithBOverridesAnyAngle) {
    // O carries a rounding error, so the level-with-O rule misses; the level-with-B rule holds.
    const Figure figure{{2, 1e-17}, {0, 0}, {4, 0}};
    EXPECT_EQ(ArcStartAngle(figure, kPi), 0.0);
}

}  // namespace
}  // namespace korvanto
