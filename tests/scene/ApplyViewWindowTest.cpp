// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "geometry/FigureState.h"
#include "recording/RecordingSurface.h"
#include "scene/ApplyViewWindow.h"

namespace korvanto {
namespace {

// Tests how ApplyViewWindow turns a surface's client size into the top and bottom world edges and
// hands all four edges to SetScale. The left and right edges stay at -1 and 15, so the world is 16
// units wide and its height follows from the proportions of the client area. Four fifths of that
// height lie above y = 0 and one fifth below.
FigureState FreshView() {
    FigureState state;
    state.viewLeft = -1;
    state.viewRight = 15;
    return state;
}

TEST(ApplyViewWindowTest, FitsTheDesignSizeWithGroundAtEightyPercent) {
    FigureState state = FreshView();
    RecordingSurface surface(12435, 6180);
    ApplyViewWindow(state, surface);
    // 6180 * 16 / 12435 is about 7.95 units, which puts the top near 6.36 and the bottom near
    // -1.59.
    const double height = 6180.0 * 16.0 / 12435.0;
    EXPECT_DOUBLE_EQ(state.viewTop, height * 0.8);
    EXPECT_DOUBLE_EQ(state.viewBottom, height * -0.2);
    EXPECT_NEAR(state.viewTop, 6.36, 0.01);
    EXPECT_NEAR(state.viewBottom, -1.59, 0.01);
    ASSERT_EQ(surface.calls().size(), 1u);
    EXPECT_EQ(surface.calls()[0],
              (SurfaceCall{SurfaceCall::Op::SetScale, {-1, state.viewTop, 15, state.viewBottom}}));
}

TEST(ApplyViewWindowTest, ASecondCallReadingNegativeWorldHeightGivesTheSameEdges) {
    FigureState state = FreshView();
    RecordingSurface surface(829, 412);
    ApplyViewWindow(state, surface);
    const double top = state.viewTop;
    const double bottom = state.viewBottom;
    // Measured in the world units of the first mapping, the height comes out negative.
    surface.setClientSize(16.0f, static_cast<float>(bottom - top));
    ApplyViewWindow(state, surface);
    EXPECT_NEAR(state.viewTop, top, 1e-6);
    EXPECT_NEAR(state.viewBottom, bottom, 1e-6);
}

TEST(ApplyViewWindowTest, NoAreaKeepsTheLastWindowAndTheNextUsableSizeRecomputes) {
    FigureState state = FreshView();
    RecordingSurface surface(829, 412);
    ApplyViewWindow(state, surface);
    const double top = state.viewTop;
    for (const auto& [w, h] : {std::pair{0.0f, 0.0f}, {829.0f, 0.0f}, {0.0f, 412.0f}}) {
        surface.setClientSize(w, h);
        // Drops the earlier SetScale, so the empty list below shows that a size without area sets
        // no scale.
        surface.forget();
        ApplyViewWindow(state, surface);
        EXPECT_EQ(state.viewTop, top);
        EXPECT_TRUE(surface.calls().empty());
    }
    // A square area makes the world 16 units high: top 12.8, bottom -3.2.
    surface.setClientSize(800, 800);
    ApplyViewWindow(state, surface);
    EXPECT_DOUBLE_EQ(state.viewTop, 16.0 * 0.8);
    EXPECT_DOUBLE_EQ(state.viewBottom, 16.0 * -0.2);
}

}  // namespace
}  // namespace korvanto
