// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "pixels/CoverageRaster.h"

namespace korvanto {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::uint32_t kWhitePixel = 0xffffffffu;
constexpr std::uint32_t kPadding = 0x12345678u;

// A white picture whose rows are followed by padding words, as real pictures' rows may be.
struct Picture {
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr int kStride = kWidth + 3;

    Picture() : words(kStride * kHeight, kPadding) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                words[y * kStride + x] = kWhitePixel;
            }
        }
    }

    PixelView view() { return {words.data(), kWidth, kHeight, kStride}; }
    std::uint32_t at(int x, int y) const { return words[y * kStride + x]; }

    // Black drawn over white: how much of each pixel the shape covers, summed.
    double InkedArea() const {
        double sum = 0.0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                sum += (255 - static_cast<int>(at(x, y) & 0xff)) / 255.0;
            }
        }
        return sum;
    }

    std::vector<std::uint32_t> words;
};

using Shape = std::function<void(const PixelView&, PixelRect clip)>;

struct AreaCase {
    std::string name;
    Shape draw;
    double area;  // of the exact shape

    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

class CoverageAreaTest : public ::testing::TestWithParam<AreaCase> {};

const PixelRect kEverywhere{-100, -100, 1000, 1000};

// Coverage estimated from the distance to the outline sums to the shape's area, give or take
// a little along the outline.
TEST_P(CoverageAreaTest, SumsToTheShapesArea) {
    const AreaCase& c = GetParam();
    Picture picture;
    c.draw(picture.view(), kEverywhere);
    EXPECT_NEAR(picture.InkedArea(), c.area, 0.03 * c.area + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CoverageAreaTest,
    ::testing::Values(AreaCase{"SmallDisc",
                               [](const PixelView& v, PixelRect clip) {
                                   FillDisc(v, {20.3, 20.6}, 2.0, kBlack, clip);
                               },
                               kPi * 2.0 * 2.0},
                      AreaCase{"Disc",
                               [](const PixelView& v, PixelRect clip) {
                                   FillDisc(v, {31.5, 23.25}, 9.5, kBlack, clip);
                               },
                               kPi * 9.5 * 9.5},
                      AreaCase{"Segment",
                               [](const PixelView& v, PixelRect clip) {
                                   StrokeSegment(v, {10.2, 12.7}, {50.1, 33.4}, 4.0, kBlack, clip);
                               },
                               std::hypot(39.9, 20.7) * 4.0 + kPi * 2.0 * 2.0},
                      AreaCase{"PointSegmentIsADisc",
                               [](const PixelView& v, PixelRect clip) {
                                   StrokeSegment(v, {30, 20}, {30, 20}, 10.0, kBlack, clip);
                               },
                               kPi * 5.0 * 5.0},
                      AreaCase{"QuarterArc",
                               [](const PixelView& v, PixelRect clip) {
                                   StrokeArc(v, {20, 40}, 30.0, 0.0, 90.0, 4.0, kBlack, clip);
                               },
                               kPi * 30.0 / 2.0 * 4.0 + kPi * 2.0 * 2.0},
                      AreaCase{"WideArcThroughZero",
                               [](const PixelView& v, PixelRect clip) {
                                   StrokeArc(v, {32, 24}, 15.0, 300.0, 270.0, 3.0, kBlack, clip);
                               },
                               kPi * 15.0 * 1.5 * 3.0 + kPi * 1.5 * 1.5},
                      AreaCase{"Ring",
                               [](const PixelView& v, PixelRect clip) {
                                   StrokeArc(v, {32, 24}, 15.0, 0.0, 360.0, 3.0, kBlack, clip);
                               },
                               2 * kPi * 15.0 * 3.0},
                      AreaCase{"RectOnWholePixels",
                               [](const PixelView& v, PixelRect clip) {
                                   FillRect(v, 3, 4, 13, 9, kBlack, clip);
                               },
                               50.0},
                      AreaCase{"RectBetweenPixels",
                               [](const PixelView& v, PixelRect clip) {
                                   FillRect(v, 3.3, 4.6, 40.85, 30.1, kBlack, clip);
                               },
                               37.55 * 25.5}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

struct ClipCase {
    std::string name;
    Shape draw;
    PixelRect clip;

    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class CoverageClipTest : public ::testing::TestWithParam<ClipCase> {};

// Shapes that reach past the clip and past the picture's edges change nothing outside the clip,
// nor the padding after the rows; inside, they draw.
TEST_P(CoverageClipTest, DrawsNothingOutsideTheClip) {
    const ClipCase& c = GetParam();
    Picture picture;
    c.draw(picture.view(), c.clip);
    int inside = 0;
    for (int y = 0; y < Picture::kHeight; ++y) {
        for (int x = 0; x < Picture::kWidth; ++x) {
            const bool inClip =
                x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
            if (inClip) {
                inside += picture.at(x, y) != kWhitePixel;
            } else {
                ASSERT_EQ(picture.at(x, y), kWhitePixel) << "at " << x << ", " << y;
            }
        }
        for (int x = Picture::kWidth; x < Picture::kStride; ++x) {
            ASSERT_EQ(picture.at(x, y), kPadding) << "padding of row " << y;
        }
    }
    if (!c.clip.Intersected({0, 0, Picture::kWidth, Picture::kHeight}).isEmpty()) {
        EXPECT_GT(inside, 0);
    }
}

void BigDisc(const PixelView& v, PixelRect clip) {
    FillDisc(v, {30, 20}, 40.0, kBlack, clip);
}

void LongSegment(const PixelView& v, PixelRect clip) {
    StrokeSegment(v, {-20, -10}, {90, 70}, 12.0, kBlack, clip);
}

void BigRing(const PixelView& v, PixelRect clip) {
    StrokeArc(v, {32, 24}, 30.0, 0.0, 360.0, 20.0, kBlack, clip);
}

void BigRect(const PixelView& v, PixelRect clip) {
    FillRect(v, -7.2, 3.4, 58.6, 70.0, kBlack, clip);
}

void Mask(const PixelView& v, PixelRect clip) {
    // 80 x 60 coverage words, every alpha from 1 to 255 somewhere, laid over the whole picture.
    std::vector<std::uint32_t> mask(80 * 60);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        mask[i] = static_cast<std::uint32_t>(1 + i % 255) << 24;
    }
    FillMask(v, {mask.data(), 80, 60, 80}, -8, -6, kBlack, clip);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, CoverageClipTest,
    ::testing::Values(ClipCase{"DiscInTheMiddle", BigDisc, {10, 10, 30, 20}},
                      ClipCase{"DiscOverTheEdge", BigDisc, {50, 40, 80, 60}},
                      ClipCase{"DiscOutside", BigDisc, {-50, -50, -1, -1}},
                      ClipCase{"SegmentOnePixel", LongSegment, {20, 15, 21, 16}},
                      ClipCase{"SegmentOverTheEdge", LongSegment, {-10, -10, 12, 12}},
                      ClipCase{"RingBand", BigRing, {0, 0, 64, 5}},
                      ClipCase{"RingColumn", BigRing, {60, 0, 70, 48}},
                      ClipCase{"RectEdge", BigRect, {50, 0, 64, 10}},
                      ClipCase{"RectOutside", BigRect, {-20, 0, -8, 48}},
                      ClipCase{"MaskInTheMiddle", Mask, {20, 10, 40, 30}},
                      ClipCase{"MaskOverTheEdge", Mask, {-5, 40, 10, 60}},
                      ClipCase{"NoClip", Mask, {}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

// A pixel whose centre lies exactly half a pixel inside the edge of a one-pixel stroke is
// covered by exactly half, 128 of 256: black over white gives 127. That holds by the length
// std::hypot gives, which earlier pictures were drawn by, also where the square root of the
// squared length comes out one unit in the last place shorter or longer and would give 127 of
// 256 (128). Lengths so placed are looked for on a fine grid of offsets of the pixel's centre.
struct EdgeCase {
    std::string name;
    bool nearCap;         // past the arc's start, nearest its round cap; else on the ring
    bool rootAboveHypot;  // the offsets looked for
    // The search starts here, in steps of 2^-40: whole 2^-40ths, so that the stroke takes the
    // pixel's offsets from its centre exactly.
    PixelPoint offset;
};

class CoverageEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(CoverageEdgeTest, HalfAPixelInsideTheEdgeIsHalfCovered) {
    const EdgeCase& c = GetParam();
    const double step = std::ldexp(1.0, -40);
    const auto root = [](double x, double y) { return std::sqrt(x * x + y * y); };
    bool found = false;
    double x = 0.0, y = 0.0, length = 0.0;
    for (int i = 0; i < 100000 && !found; ++i) {
        x = c.offset.x + i * step;
        y = c.offset.y + (i % 61) * step;
        length = std::hypot(x, y);
        const double other = root(x, y);
        if (c.rootAboveHypot ? !(other > length) : !(other < length)) {
            continue;
        }
        // The stroke's arithmetic about the length exact, so that hypot's length gives 1/2.
        if (c.nearCap) {
            found = (length + 0.5) - length == 0.5;
        } else if (c.rootAboveHypot) {
            found = length - (length - 0.5) == 0.5;
        } else {
            found = length - (length + 0.5) == -0.5;
        }
    }
    ASSERT_TRUE(found);
    Picture picture;
    const PixelPoint pixel{20.5, 30.5};  // the centre of pixel (20, 30)
    if (c.nearCap) {
        // The cap's centre at the arc's start, 0 degrees: (x, y) up and left of the pixel, which
        // lies below the arc's centre and so outside its span. The stroke reaches length + 1/2.
        const double radius = 16.0;
        const PixelPoint centre{pixel.x - x - radius, pixel.y - y};
        StrokeArc(picture.view(), centre, radius, 0.0, 90.0, 2.0 * length, kBlack, kEverywhere);
    } else {
        // The arc's centre (x, y) left of and below the pixel; its radius half a pixel off the
        // pixel's distance, the stroke one pixel wide.
        const PixelPoint centre{pixel.x - x, pixel.y + y};
        const double radius = c.rootAboveHypot ? length - 0.5 : length + 0.5;
        StrokeArc(picture.view(), centre, radius, 0.0, 360.0, 1.0, kBlack, kEverywhere);
    }
    EXPECT_EQ(picture.at(20, 30), 0xff7f7f7fu);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CoverageEdgeTest,
                         ::testing::Values(EdgeCase{"RingRootShorter", false, false, {3.125, 2.25}},
                                           EdgeCase{"RingRootLonger", false, true, {3.125, 2.25}},
                                           EdgeCase{"CapRootLonger", true, true, {0.375, 0.46875}}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return info.param.name;
                         });

TEST(CoverageRasterTest, BlendsPartialCoverageTowardsTheColour) {
    Picture picture;
    const std::uint32_t mask[] = {0x00000000u, 0x80000000u, 0xff000000u};
    FillMask(picture.view(), {mask, 3, 1, 3}, 0, 0, Color{0, 0, 255}, kEverywhere);
    EXPECT_EQ(picture.at(0, 0), kWhitePixel);
    EXPECT_EQ(picture.at(1, 0), 0xff7f7fffu);
    EXPECT_EQ(picture.at(2, 0), 0xff0000ffu);
}

// Either channel order gets the same pixels: red and blue trade places, nothing else moves.
TEST(CoverageRasterTest, DrawsInEitherChannelOrder) {
    const Color orange{250, 120, 10};
    const std::vector<Shape> shapes = {
        [&](const PixelView& v, PixelRect clip) {
            FillDisc(v, {20.3, 20.6}, 6.0, orange, clip);
        },
        [&](const PixelView& v, PixelRect clip) {
            StrokeSegment(v, {10.2, 12.7}, {50.1, 33.4}, 4.0, orange, clip);
        },
        [&](const PixelView& v, PixelRect clip) {
            StrokeArc(v, {32, 24}, 15.0, 300.0, 270.0, 3.0, orange, clip);
        },
        [&](const PixelView& v, PixelRect clip) {
            FillRect(v, 3.3, 4.6, 40.85, 30.1, orange, clip);
        },
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Picture argb;
        Picture abgr;
        // A coloured ground, so that the blends mix two colours.
        for (std::size_t w = 0; w < argb.words.size(); ++w) {
            if (argb.words[w] == kWhitePixel) {
                argb.words[w] = 0xff2080c0u;
                abgr.words[w] = 0xffc08020u;
            }
        }
        PixelView swapped = abgr.view();
        swapped.order = ChannelOrder::Abgr;
        shapes[i](argb.view(), kEverywhere);
        shapes[i](swapped, kEverywhere);
        for (int y = 0; y < Picture::kHeight; ++y) {
            for (int x = 0; x < Picture::kWidth; ++x) {
                const std::uint32_t p = argb.at(x, y);
                const std::uint32_t q =
                    (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
                ASSERT_EQ(abgr.at(x, y), q) << "shape " << i << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace korvanto
