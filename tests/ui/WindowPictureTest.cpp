// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>
#include <QRegion>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Wherever no control covers it, the window shows the surface's picture pixel for pixel, after
// a whole paint and after the partial ones of a roll.
class WindowPictureTest : public testing::WindowFixture {
  protected:
    void ExpectWindowShowsThePicture() {
        const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& picture = form->surface().visiblePicture();
        ASSERT_EQ(shown.size(), picture.size());
        QRegion covered;
        for (const QWidget* w : VisibleControls()) {
            covered += w->geometry();
        }
        int differing = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (!covered.contains(QPoint(x, y)) && shown.pixel(x, y) != picture.pixel(x, y)) {
                    if (differing++ == 0) {
                        first = QPoint(x, y);
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first.x() << ", " << first.y();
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
