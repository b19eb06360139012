// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "form/Zoom.h"
#include "support/CaseName.h"

namespace korvanto {
namespace {

// Checks the arithmetic that turns a chosen zoom into what is shown: moving between steps, reading
// and writing a step as text, reducing a zoom until the controls fit, and sizing the picture and
// the window. The functions take plain numbers, so no window is needed. The picture cases feed the
// result of InForce into PictureFor, because a fitted zoom such as 820 / 825 lies between two
// steps and gives fractional sizes.
TEST(ZoomStepsTest, LargerSmallerAndTheLimits) {
    EXPECT_EQ(zoom::Larger(1.0), 1.25);
    EXPECT_EQ(zoom::Larger(1.1), 1.25);
    EXPECT_EQ(zoom::Larger(3.0), 3.0);
    EXPECT_EQ(zoom::Smaller(1.0), 0.75);
    EXPECT_EQ(zoom::Smaller(0.75), 0.75);
    EXPECT_EQ(zoom::Smaller(2.2), 2.0);
    EXPECT_EQ(zoom::Clamped(9.0), 3.0);
    EXPECT_EQ(zoom::Clamped(0.1), 0.75);
    EXPECT_EQ(zoom::Clamped(std::nan("")), 1.0);
}

TEST(ZoomStepsTest, KeptAsTheStepsTextAndNothingElse) {
    for (const double step : zoom::kSteps) {
        EXPECT_EQ(zoom::Parse(zoom::Format(step)), step);
    }
    // The match is on the text, not on its numeric value: another spelling of one, a trailing
    // space and a value a hair off 0.75 are all refused.
    for (const char* text : {"", "big", "1.0", "12", "nan", "1.5 ", "-1", "0.7500001"}) {
        EXPECT_EQ(zoom::Parse(text), std::nullopt) << text;
    }
}

TEST(ZoomInForceTest, TheChosenZoomUnlessTheControlsDoNotFit) {
    // 1920 x 1080 holds the Japanese controls (825 x 153) up to 2.33.
    EXPECT_EQ(zoom::InForce(2.0, 1920, 1040, 825, 153), 2.0);
    EXPECT_NEAR(zoom::InForce(3.0, 1920, 1040, 825, 153), 1920.0 / 825, 1e-12);
    // An iPad in portrait zooms out a little to hold them; 640 x 360 further.
    EXPECT_NEAR(zoom::InForce(1.0, 820, 1180, 825, 153), 820.0 / 825, 1e-12);
    EXPECT_NEAR(zoom::InForce(1.0, 640, 360, 825, 153), 640.0 / 825, 1e-12);
    // With no screen size there is nothing to fit to, so the chosen zoom stands.
    EXPECT_EQ(zoom::InForce(1.0, 0, 0, 825, 153), 1.0);
}

struct PictureCase {
    const char* name;
    int width;
    int height;
    double ratio;
};

class PictureGeometryTest : public ::testing::TestWithParam<PictureCase> {};

// Fitted to the controls or not, the picture's device pixels are the screen's, one for one.
TEST_P(PictureGeometryTest, ThePictureIsShownAtExactlyItsDevicePixels) {
    const PictureCase& c = GetParam();
    const double zoom = zoom::InForce(1.0, c.width, c.height, 825, 153);
    const zoom::PictureGeometry picture = zoom::PictureFor(c.width, c.height, c.ratio, zoom);
    // The picture has whole pixels, so the product is rounded. For 820 x 1180 at ratio 2 the
    // height is 1187 at ratio 1.98788, which makes 2359.6 and rounds to 2360.
    EXPECT_EQ(std::round(picture.width * picture.ratio), c.width * c.ratio);
    EXPECT_EQ(std::round(picture.height * picture.ratio), c.height * c.ratio);
    EXPECT_NEAR(picture.shownWidth, c.width, 1e-9);
    EXPECT_NEAR(picture.shownHeight, c.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureGeometryTest,
                         ::testing::Values(PictureCase{"ipad_portrait", 820, 1180, 2.0},
                                           PictureCase{"ipad_landscape", 1180, 820, 2.0},
                                           PictureCase{"small_laptop", 640, 360, 1.0},
                                           PictureCase{"classic", 829, 412, 1.0},
                                           PictureCase{"projector", 1920, 1080, 1.0}),
                         testing::ByCaseName());

TEST(PictureGeometryTest, ASurfaceThatCannotGoBelowOneIsShownScaledDown) {
    // 829 / 0.75 gives 1105 whole pixels. The last argument holds the ratio at 1.0 instead of
    // 0.75, so the picture is shown at 1105 x 0.75 = 828.75.
    const zoom::PictureGeometry picture = zoom::PictureFor(829, 412, 1.0, 0.75, 1.0);
    EXPECT_EQ(picture.width, 1105);
    EXPECT_EQ(picture.ratio, 1.0);
    EXPECT_NEAR(picture.shownWidth, 828.75, 1e-9);
}

TEST(WindowSizeTest, TheClassicClientAreaTimesTheZoomWithinTheScreen) {
    const zoom::WindowSize two = zoom::WindowSizeFor(2.0, 1920, 1040);
    EXPECT_EQ(two.width, 1658);
    EXPECT_EQ(two.height, 824);
    // 829 x 412 times 3 is 2487 x 1236, so both sides are cut to the screen.
    const zoom::WindowSize three = zoom::WindowSizeFor(3.0, 1920, 1040);
    EXPECT_EQ(three.width, 1920);
    EXPECT_EQ(three.height, 1040);
}

}  // namespace
}  // namespace korvanto
