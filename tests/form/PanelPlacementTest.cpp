// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "form/PanelPlacement.h"
#include "support/CaseName.h"

namespace korvanto {
namespace {

struct PlacementCase {
    const char* name;
    int pictureWidth;  // the picture kept, logical pixels
    int pictureHeight;
    double zoom;  // in force
    panel::Room room;
    int openedWidth;    // the client area's width once the panel is open
    double openedZoom;  // and the zoom it is shown at (approximately, where it shrinks)
};

class PanelPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The picture keeps its size: beside the panel it fits at the zoom shown, which the window's
// growth keeps where the screen lets it grow and which shrinks where it cannot.
TEST_P(PanelPlacementTest, OpenedThePictureAndThePanelFitSideBySideAndClosedItIsAsBefore) {
    const PlacementCase& c = GetParam();
    const panel::Arrangement opened =
        panel::Opened(c.zoom, c.pictureWidth, c.pictureHeight, c.room);
    EXPECT_EQ(opened.clientWidth, c.openedWidth);
    EXPECT_NEAR(opened.zoom, c.openedZoom, 1e-3);
    EXPECT_LE(opened.zoom, c.zoom);
    const int pictureRight = static_cast<int>(std::ceil(c.pictureWidth * opened.zoom - 1e-6));
    EXPECT_LE(pictureRight + panel::WidthAt(opened.zoom), opened.clientWidth);
    EXPECT_LE(c.pictureHeight * opened.zoom, c.room.clientHeight + 1e-6);
    // Nothing given away: half a pixel more of the whole and it would not fit.
    const double more = opened.zoom + 1.0 / (c.pictureWidth + panel::kWidth);
    if (opened.zoom < c.zoom) {
        EXPECT_TRUE(std::ceil(c.pictureWidth * more) + panel::WidthAt(more) > opened.clientWidth ||
                    c.pictureHeight * more > c.room.clientHeight);
    }
    const FormBox box =
        panel::PanelBox(c.pictureWidth * opened.zoom, opened.clientWidth, c.room.clientHeight);
    EXPECT_EQ(box.left, pictureRight);
    EXPECT_EQ(box.right(), opened.clientWidth);
    EXPECT_GE(box.width, panel::WidthAt(opened.zoom));
    EXPECT_EQ(box.height, c.room.clientHeight);

    panel::Room now = c.room;
    now.clientWidth = opened.clientWidth;
    const panel::Arrangement closed =
        panel::Closed(c.zoom, c.pictureWidth, c.pictureHeight, now,
                      c.room.sizesItself ? std::optional(c.room.clientWidth) : std::nullopt);
    EXPECT_EQ(closed, (panel::Arrangement{c.room.clientWidth, c.zoom}));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, PanelPlacementTest,
    ::testing::Values(
        PlacementCase{"classic window grows", 829, 412, 1.0, {829, 412, true, 2560}, 1149, 1.0},
        PlacementCase{"at 200 percent it grows by the panel at 200 percent",
                      829,
                      412,
                      2.0,
                      {1658, 824, true, 2560},
                      2298,
                      2.0},
        PlacementCase{"at 125 percent", 829, 412, 1.25, {1037, 515, true, 2560}, 1437, 1.25},
        PlacementCase{"to the screen's edge and the zoom shrinks for the rest",
                      829,
                      412,
                      2.0,
                      {1658, 824, true, 1920},
                      1920,
                      1920.0 / 1149},
        PlacementCase{"full screen at 100 percent",
                      1920,
                      1080,
                      1.0,
                      {1920, 1080, false, 1920},
                      1920,
                      1920.0 / 2240},
        PlacementCase{
            "maximised at 200 percent", 960, 516, 2.0, {1920, 1032, false, 1920}, 1920, 1.5},
        PlacementCase{"a page's viewport", 829, 412, 1.0, {829, 412, false, 0}, 829, 829.0 / 1149}),
    testing::ByCaseName());

TEST(PanelPlacementTest, AWindowThatHadGrownByLessShrinksBackToItsWidth) {
    // Opened at the screen's edge: the window grew by 262 pixels, not by the panel's 640.
    const panel::Room grown{1920, 824, true, 1920};
    EXPECT_EQ(panel::Closed(2.0, 829, 412, grown, 1658), (panel::Arrangement{1658, 2.0}));
    // Resized since, with the panel open, the width it had before is not known: the picture's.
    EXPECT_EQ(panel::Closed(2.0, 829, 412, grown, std::nullopt), (panel::Arrangement{1658, 2.0}));
    // A window that cannot shrink shows the picture at the zoom in force.
    const panel::Room maximised{1920, 1032, false, 1920};
    EXPECT_EQ(panel::Closed(2.0, 800, 516, maximised, std::nullopt),
              (panel::Arrangement{1920, 2.0}));
}

TEST(PanelPlacementTest, AfterAResizeTheFormAndThePanelShareTheClientArea) {
    // The Japanese controls need 825 x 153 at 100%.
    EXPECT_EQ(panel::ZoomToHold(1.0, 1920, 1080, 825, 153), 1.0);
    EXPECT_NEAR(panel::ZoomToHold(2.0, 1920, 1080, 825, 153), 1920.0 / 1145, 1e-12);
    EXPECT_EQ(panel::PictureAreaWidth(1920, 1.0, true), 1600);
    EXPECT_EQ(panel::PictureAreaWidth(1920, 1.5, false), 1920);
    EXPECT_EQ(panel::WidthAt(1.5), 480);
}

}  // namespace
}  // namespace korvanto
