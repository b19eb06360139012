// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "qtsurface/RasterSurface.h"

namespace korvanto {
namespace {

// Checks that wiping a RasterSurface leaves both its visible picture and its persistent layer
// plain white, whatever was drawn before. Each case pairs one way of drawing with one way of
// wiping. The drawings differ in where their marks sit when the wipe comes: in the layer, over it
// and already brought up to date, or over it and still waiting.
const Color kRed{255, 0, 0};

struct WipeCase {
    const char* name;
    std::function<void(RasterSurface&)> draw;
    std::function<void(RasterSurface&)> wipe;
};

// Googletest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const WipeCase& c, std::ostream* os) {
    *os << c.name;
}

void DrawIntoTheLayer(RasterSurface& s) {
    s.SetPersistent(true);
    s.FillBox(-2, 0, 2, -2, kGroundColor);
    s.SetPersistent(false);
}

void DrawOverItLookedAt(RasterSurface& s) {
    s.SetPenWidth(6);
    s.DrawLine(-1, 1, 1, -1, kRed);
    s.BringUpToDate();
}

// Leaves out BringUpToDate, so the wipe meets a line that no update has followed yet.
void DrawOverItNotLookedAt(RasterSurface& s) {
    s.SetPenWidth(6);
    s.DrawLine(-1, 1, 1, -1, kRed);
}

void WipeWithTheBackground(RasterSurface& s) {
    s.SetBackground(kWhite);
}

void WipeWithAPersistentClear(RasterSurface& s) {
    s.SetPersistent(true);
    s.Clear();
    s.SetPersistent(false);
}

class RasterSurfaceWipeTest : public ::testing::TestWithParam<WipeCase> {};

// Wiping twice in a row skips the second fill; a wipe after any drawing must still fill.
TEST_P(RasterSurfaceWipeTest, LeavesBothPicturesPlainAfterAnyDrawing) {
    RasterSurface surface(QSize(100, 100));
    surface.SetScale(-2, 2, 2, -2);
    surface.SetBackground(kWhite);
    // Second wipe in a row, so the surface may now regard itself as plain. The drawing that
    // follows has to undo that, or its marks outlast the last wipe.
    WipeWithAPersistentClear(surface);
    GetParam().draw(surface);
    GetParam().wipe(surface);
    surface.BringUpToDate();
    // Takes the picture's own size because QImages of different sizes never compare equal.
    QImage plain(surface.visiblePicture().size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    EXPECT_EQ(surface.visiblePicture(), plain);
    EXPECT_EQ(surface.persistentLayer(), plain);
    // Outside persistent mode a clear goes back to the layer, so a mark left there would reappear
    // here.
    surface.Clear();
    surface.BringUpToDate();
    EXPECT_EQ(surface.visiblePicture(), plain) << "after a clear back to the layer";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterSurfaceWipeTest,
    ::testing::Values(
        WipeCase{"LayerThenBackground", DrawIntoTheLayer, WipeWithTheBackground},
        WipeCase{"LayerThenClear", DrawIntoTheLayer, WipeWithAPersistentClear},
        WipeCase{"ShownThenBackground", DrawOverItLookedAt, WipeWithTheBackground},
        WipeCase{"ShownThenClear", DrawOverItLookedAt, WipeWithAPersistentClear},
        WipeCase{"PendingThenBackground", DrawOverItNotLookedAt, WipeWithTheBackground},
        WipeCase{"PendingThenClear", DrawOverItNotLookedAt, WipeWithAPersistentClear}),
    [](const ::testing::TestParamInfo<WipeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvanto
