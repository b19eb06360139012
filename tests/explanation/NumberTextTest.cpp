// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <numbers>

#include "explanation/NumberText.h"

namespace korvanto {
namespace {

// Pins the exact text that FormatDecimal, FormatNumber and FormatPiMultiple give, including the
// minus sign U+2212 in place of the ASCII hyphen.
constexpr double kPi = std::numbers::pi;

// A tie goes away from zero: 2.5 becomes 3 and −1.25 becomes −1.3. A negative number that rounds
// to zero loses its sign.
TEST(NumberText, DecimalsAreRoundedToTheirPlaces) {
    EXPECT_EQ(FormatDecimal(8.0 * kPi / 3.0, 3), "8.378");
    EXPECT_EQ(FormatDecimal(10.0 * kPi / 3.0, 3), "10.472");
    EXPECT_EQ(FormatDecimal(1.9999999999999998, 3), "2.000");
    EXPECT_EQ(FormatDecimal(0.0305, 2), "0.03");
    EXPECT_EQ(FormatDecimal(0.0004, 3), "0.000");
    EXPECT_EQ(FormatDecimal(2.5, 0), "3");
    EXPECT_EQ(FormatDecimal(-1.25, 1), "\u22121.3");
    EXPECT_EQ(FormatDecimal(-0.0001, 3), "0.000");
}

TEST(NumberText, NumbersDropTheirTrailingZeros) {
    EXPECT_EQ(FormatNumber(90.0), "90");
    EXPECT_EQ(FormatNumber(22.5), "22.5");
    EXPECT_EQ(FormatNumber(119.5), "119.5");
    // Just under a half, as arithmetic in doubles can leave it; it must still read 0.5.
    EXPECT_EQ(FormatNumber(0.49999999999999289), "0.5");
    EXPECT_EQ(FormatNumber(0.0), "0");
    EXPECT_EQ(FormatNumber(360.0), "360");
}

// Fractions come out in lowest terms, 16/6 as 8/3, and a factor or divisor of 1 is not written.
TEST(NumberText, MultiplesOfPiReadAsInSchool) {
    EXPECT_EQ(FormatPiMultiple(PiMultiple()), "0");
    EXPECT_EQ(FormatPiMultiple(PiMultiple::Of(1, 1)), "\u03c0");
    EXPECT_EQ(FormatPiMultiple(PiMultiple::Of(4, 1)), "4\u03c0");
    EXPECT_EQ(FormatPiMultiple(PiMultiple::Of(1, 3)), "\u03c0/3");
    EXPECT_EQ(FormatPiMultiple(PiMultiple::Of(16, 6)), "8\u03c0/3");
    EXPECT_EQ(FormatPiMultiple(PiMultiple::Of(-1, 2)), "\u2212\u03c0/2");
    EXPECT_EQ(FormatPiMultiple(PiMultiple::Of(181, 90)), "181\u03c0/90");
}

}  // namespace
}  // namespace korvanto
