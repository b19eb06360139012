// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "qtsurface/RasterSurface.h"
#include "support/PictureCompare.h"

namespace korvanto {
namespace {

constexpr double kPi = std::numbers::pi;
// qRgb sets alpha to 255, so whole pixel values can be compared without masking.
const QRgb kWhitePixel = qRgb(255, 255, 255);
const Color kRed{255, 0, 0};

// 200 x 200 pixels showing world x and y from -2 to 2: 50 pixels per unit, origin in the middle.
class RasterSurfaceTest : public ::testing::Test {
  protected:
    RasterSurfaceTest() : surface(QSize(200, 200)) {
        // The top edge is given as 2 and the bottom as -2, so y grows upwards. World (1.5, 0)
        // falls at pixel (175, 100).
        surface.SetScale(-2, 2, 2, -2);
        surface.SetBackground(kWhite);
    }

    // Brings the picture up to date before reading it, so a test may call this straight after
    // drawing.
    QRgb At(double x, double y) {
        surface.BringUpToDate();
        return testing::PixelAt(surface.visiblePicture(), surface.mapping(), {x, y});
    }

    // Counts each pixel that differs from white at all, including the faint ones on an
    // anti-aliased edge.
    int CountNonWhite() {
        surface.BringUpToDate();
        const QImage& image = surface.visiblePicture();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixel(x, y) != kWhitePixel;
            }
        }
        return count;
    }

    RasterSurface surface;
};

TEST_F(RasterSurfaceTest, ArcThroughAngleZeroLeavesTheRestOfTheCircleEmpty) {
    surface.SetPenWidth(4);
    // From 300 degrees counterclockwise through 0 to 60. Taking the ends in ascending order would
    // give the other 240 degrees of the circle.
    surface.DrawArc(0, 0, 1.5f, kRed, static_cast<float>(5 * kPi / 3), static_cast<float>(kPi / 3));
    const auto onCircle = [&](double degrees) {
        return At(1.5 * std::cos(degrees * kPi / 180), 1.5 * std::sin(degrees * kPi / 180));
    };
    // The angles keep 5 degrees or more from the ends. Half the pen is 2 pixels on a radius of 75,
    // about 1.5 degrees, so the shape of the line ends does not matter.
    for (const double inside : {0.0, 30.0, 55.0, -30.0, -55.0}) {
        EXPECT_NE(onCircle(inside), kWhitePixel) << inside << " degrees lies on the arc";
    }
    for (const double outside : {70.0, 90.0, 180.0, 270.0, 290.0}) {
        EXPECT_EQ(onCircle(outside), kWhitePixel) << outside << " degrees lies off the arc";
    }
}

TEST_F(RasterSurfaceTest, ArcFromZeroToPiIsTheUpperHalf) {
    surface.SetPenWidth(4);
    surface.DrawArc(0, 0, 1.5f, kRed, 0.0f, static_cast<float>(kPi));
    EXPECT_NE(At(0, 1.5), kWhitePixel);
    EXPECT_EQ(At(0, -1.5), kWhitePixel);
}

TEST_F(RasterSurfaceTest, DotsArePenWidthAcross) {
    // At 50 pixels per unit this is 100.5 across and 99.5 down, the middle of a pixel. At (0, 0)
    // the dot would sit on the corner shared by four pixels.
    surface.DrawDot(0.01f, 0.01f, kRed);
    EXPECT_EQ(CountNonWhite(), 1) << "one pixel at width 1";
    EXPECT_EQ(At(0.01, 0.01), qRgb(255, 0, 0));

    surface.Clear();
    surface.SetPenWidth(10);
    surface.DrawDot(0, 0, kRed);
    surface.BringUpToDate();
    const QImage& image = surface.visiblePicture();
    int across = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Red on white keeps red at 255 while green falls from 255 to 0, so green under 128 means
        // a pixel at least about half covered.
        across += qRed(image.pixel(x, 100)) == 255 && qGreen(image.pixel(x, 100)) < 128;
    }
    EXPECT_NEAR(across, 10, 1);
    // A disc of radius 5 covers about 78.5 pixels and a square of side 10 covers 100, which lies
    // outside the tolerance of 12.
    EXPECT_NEAR(CountNonWhite(), kPi * 25, 12) << "a disc, not a square";
}

TEST_F(RasterSurfaceTest, ClearWithTheModeOffRestoresExactlyThePersistentLayer) {
    surface.SetPenWidth(4);
    surface.SetPersistent(true);
    surface.FillBox(-2, 0, 2, -2, kGroundColor);
    surface.SetPersistent(false);
    const QImage persistent = surface.persistentLayer().copy();
    surface.SetPenWidth(10);
    surface.DrawLine(-1, 1, 1, -1, kRed);
    surface.DrawDot(0.5f, 0.5f, kRed);
    surface.BringUpToDate();
    // Without a visible change here, the equality after Clear would prove nothing.
    ASSERT_NE(surface.visiblePicture(), persistent);
    surface.Clear();
    surface.BringUpToDate();
    EXPECT_EQ(surface.visiblePicture(), persistent);
    EXPECT_EQ(surface.persistentLayer(), persistent);
}

TEST_F(RasterSurfaceTest, ClearWithTheModeOnLeavesPlainBackground) {
    surface.SetPersistent(true);
    surface.FillBox(-2, 0, 2, -2, kGroundColor);
    surface.DrawLine(-1, 1, 1, 1, kRed);
    surface.Clear();
    surface.SetPersistent(false);
    EXPECT_EQ(CountNonWhite(), 0);
    // With the mode off, Clear brings back the persistent layer, so ground left in it would
    // reappear now.
    surface.Clear();
    EXPECT_EQ(CountNonWhite(), 0) << "the persistent layer was emptied too";
}

TEST_F(RasterSurfaceTest, SetBackgroundFillsBothPictures) {
    surface.SetPersistent(true);
    surface.FillBox(-2, 0, 2, -2, kGroundColor);
    surface.SetPersistent(false);
    surface.SetBackground(Color{10, 20, 30});
    // Copies the persistent layer into view, so the checks below see that layer's new background
    // and not just the visible picture's.
    surface.Clear();
    // This point lay inside the ground box, while (0, 1) was never drawn on.
    EXPECT_EQ(At(0, -1), qRgb(10, 20, 30));
    EXPECT_EQ(At(0, 1), qRgb(10, 20, 30));
}

TEST_F(RasterSurfaceTest, TextHangsBelowAndRightOfItsPosition) {
    surface.SetFontName("メイリオ");
    surface.SetFontSize(20);
    surface.SetTextColor(kRed);
    surface.SetTextPosition(0, 0);
    surface.PrintText("A");
    surface.BringUpToDate();
    const QImage& image = surface.visiblePicture();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhitePixel) {
                ++inked;
                // The text position (0, 0) is pixel (100, 100), so no ink may lie left of or above
                // it.
                EXPECT_GE(x, 100);
                EXPECT_GE(y, 100);
            }
        }
    }
    // Without any ink the loop would check nothing and pass.
    EXPECT_GT(inked, 20);
}

TEST(RasterSurfaceDprTest, DrawsAtTheFullDeviceResolution) {
    RasterSurface surface(QSize(100, 100), 2.0);
    surface.SetScale(0, 100, 100, 0);  // one unit per logical pixel
    surface.SetBackground(kWhite);
    surface.SetPenWidth(4);
    surface.DrawLine(10, 50, 90, 50, kBlack);
    surface.BringUpToDate();
    const QImage& image = surface.visiblePicture();
    ASSERT_EQ(image.size(), QSize(200, 200));
    int dark = 0;
    for (int y = 0; y < 200; ++y) {
        // Column 100 crosses the line halfway along, far from its ends. Its centre is at device
        // row 100, so rows 96 to 103 are dark.
        dark += qRed(image.pixel(100, y)) < 128;
    }
    EXPECT_EQ(dark, 8) << "a 4-pixel line is 8 device pixels wide";
}

}  // namespace
}  // namespace korvanto
