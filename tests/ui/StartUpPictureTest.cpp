// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Start-up, 初期画面へ and a resize back to the same size all end in the very same initial
// screen: the persistent layer is drawn once per reset, never over itself. Runs at device
// pixel ratios 1 and 2 (the second program sets QT_SCALE_FACTOR=2).
class StartUpPictureTest : public testing::WindowFixture {
  protected:
    struct Pictures {
        QImage visible;
        QImage persistent;
        QImage shown;  // what the window paints
    };

    Pictures Take() {
        // The keys' focus frame is not part of the picture: put it where start-up leaves it.
        c().command1->setFocus();
        return {form->surface().visiblePicture().copy(), form->surface().persistentLayer().copy(),
                form->grab().toImage()};
    }

    static void ExpectSame(const Pictures& expected, const Pictures& actual, const char* after) {
        EXPECT_EQ(DifferingPixels(actual.visible, expected.visible), 0)
            << "visible picture after " << after;
        EXPECT_EQ(DifferingPixels(actual.persistent, expected.persistent), 0)
            << "persistent layer after " << after;
        EXPECT_EQ(DifferingPixels(actual.shown, expected.shown), 0) << "window after " << after;
    }
};

TEST_F(StartUpPictureTest, ResetAndResizeGiveTheStartUpPicture) {
    const Pictures startUp = Take();

    Click(c().command3);
    ExpectSame(startUp, Take(), "初期画面へ");

    Click(c().option1[1]);
    Click(c().command1);
    Click(c().command3);
    ExpectSame(startUp, Take(), "deciding and 初期画面へ");

    const QSize size = form->size();
    form->resize(600, 500);
    form->resize(size);
    ExpectSame(startUp, Take(), "a resize and back");
}

}  // namespace
}  // namespace korvanto
