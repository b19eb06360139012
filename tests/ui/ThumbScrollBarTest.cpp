// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "support/PictureCompare.h"
#include "support/ShownPicture.h"
#include "ui/ThumbScrollBar.h"

namespace korvanto {
namespace {

// The step bar repaints only around its thumb when its value changes; what the screen shows is
// still the bar painted whole, at every value and at either end, going either way.
TEST(ThumbScrollBarTest, ShowsTheBarAsAFreshPaintingAtEveryValue) {
    QWidget window;
    window.resize(320, 80);
    auto* bar = new ThumbScrollBar(Qt::Horizontal, &window);
    bar->setGeometry(20, 20, 281, 33);
    bar->setRange(0, 360);
    bar->setPageStep(1);
    window.show();
    QApplication::processEvents();
    const auto check = [&](int value) {
        bar->setValue(value);
        QApplication::processEvents();
        return testing::PictureDifference(testing::ShownPicture(&window),
                                          testing::FreshPicture(&window));
    };
    for (int value = 0; value <= 360; ++value) {
        ASSERT_EQ(check(value), "") << "at " << value << " going right";
    }
    for (const int value : {359, 200, 201, 1, 0, 180, 360}) {
        ASSERT_EQ(check(value), "") << "at " << value << " by a jump";
    }
}

}  // namespace
}  // namespace korvanto
