// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>
#include <QScrollBar>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Checks that the form's minimum size leaves every visible control whole, yet stays small enough
// for the initial size. The helper compares the controls' geometry with the form's client area,
// and the tests call it after a resize, in setup mode and again after command1 has changed the
// mode. The last test checks that shrinking brings the setup mode back.
class MinimumSizeTest : public testing::WindowFixture {
  protected:
    void ExpectEveryVisibleControlWhole() {
        // rect() starts at 0,0 and geometry() is in the parent's coordinates, so the two compare
        // directly for direct children of the form.
        const QRect client = form->rect();
        int seen = 0;
        for (QWidget* control : VisibleControls()) {
            EXPECT_TRUE(client.contains(control->geometry()))
                << control->metaObject()->className() << " "
                << control->property("text").toString().toStdString() << " at " << control->x()
                << "," << control->y() << " " << control->width() << "x" << control->height()
                << " in " << client.width() << "x" << client.height();
            ++seen;
        }
        EXPECT_GT(seen, 0);
    }
};

TEST_F(MinimumSizeTest, TheWindowKeepsAtLeastTheSizeThatShowsEveryControl) {
    // Half a small screen: 640 x 400 cut off １回転がす and hid the speed bar.
    form->resize(640, 400);
    // expandedTo takes the larger value in each dimension: a minimum of 800 x 390, for example,
    // would turn the request into 800 x 400.
    EXPECT_EQ(form->size(), QSize(640, 400).expandedTo(form->minimumSize()));
    EXPECT_GT(form->width(), 640);
    EXPECT_LE(form->minimumWidth(), 829) << "the initial size must remain possible";
    EXPECT_LE(form->minimumHeight(), 412);
    ExpectEveryVisibleControlWhole();
}

TEST_F(MinimumSizeTest, AtTheMinimumEveryControlOfBothModesLiesWhole) {
    form->resize(form->minimumSize());
    ASSERT_EQ(form->size(), form->minimumSize());
    ExpectEveryVisibleControlWhole();
    Click(c().option1[1]);
    Click(c().command1);
    ASSERT_TRUE(c().command2->isVisible());
    ASSERT_TRUE(c().hScroll2->isVisible());
    ExpectEveryVisibleControlWhole();
}

TEST_F(MinimumSizeTest, ShrinkingToTheMinimumStillResets) {
    Click(c().command1);
    ASSERT_FALSE(c().command1->isVisible());
    form->resize(form->minimumSize());
    EXPECT_TRUE(c().command1->isVisible());
    EXPECT_FALSE(c().command2->isVisible());
    EXPECT_EQ(state().viewRight, 15);
}

}  // namespace
}  // namespace korvanto
