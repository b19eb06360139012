// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QPushButton>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Runs with QT_SCALE_FACTOR=2.
class HighDpiTest : public testing::WindowFixture {};

TEST_F(HighDpiTest, DrawsAtTheFullDeviceResolution) {
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    EXPECT_EQ(form->size(), QSize(829, 412)) << "the layout keeps its logical size";
    EXPECT_EQ(c().command1->geometry(), QRect(104, 40, 121, 33));

    const QImage& picture = form->surface().visiblePicture();
    ASSERT_EQ(picture.size(), QSize(829 * 2, 412 * 2));
    // The ground line is 4 pixels wide: 8 device pixels of black between sky and ground (the
    // two end rows partly covered, one mostly dark and one mostly light).
    const QPointF ground = PixelOf(12, 0);
    const int x = static_cast<int>(ground.x() * 2);
    int black = 0;
    for (int y = 0; y < picture.height(); ++y) {
        black += qGreen(picture.pixel(x, y)) < 128;
    }
    EXPECT_EQ(black, 8);

    const QImage grabbed = form->grab().toImage();
    EXPECT_EQ(grabbed.size(), QSize(829 * 2, 412 * 2));
}

TEST_F(HighDpiTest, CopiesThePictureAtTheDeviceResolution) {
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(829 * 2, 412 * 2));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), form->surface().visiblePicture());
}

}  // namespace
}  // namespace korvanto
