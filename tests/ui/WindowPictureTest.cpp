// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPainter>
#include <QPushButton>

#include "support/PictureCompare.h"
#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Wherever no control covers it, the window shows the surface's picture pixel for pixel, after
// a whole paint and after the partial ones of a roll.
class WindowPictureTest : public testing::WindowFixture {
  protected:
    void ExpectWindowShowsThePicture() {
        QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage picture = form->surface().visiblePicture().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture.size());
        // Only the picture: the controls cover it alike in both.
        for (const QWidget* w : VisibleControls()) {
            for (QImage* image : {&shown, &picture}) {
                QPainter(image).fillRect(w->geometry(), Qt::black);
            }
        }
        EXPECT_EQ(testing::PictureDifference(shown, picture), "");
    }
};

TEST_F(WindowPictureTest, TheInitialScreen) {
    ExpectWindowShowsThePicture();
}

TEST_F(WindowPictureTest, FramesOfARollWithAllTrails) {
    Click(c().option1[3]);
    Click(c().command1);
    for (CheckButton* check : c().check1) {
        Click(check);
    }
    for (int step : {1, 120, 300, 299, 360}) {
        c().hScroll1->setValue(step);
        QApplication::processEvents();
        SCOPED_TRACE(step);
        ExpectWindowShowsThePicture();
    }
}

}  // namespace
}  // namespace korvanto
