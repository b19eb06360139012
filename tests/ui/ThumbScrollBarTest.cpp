// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <string>

#include "support/PictureCompare.h"
#include "support/ShownPicture.h"
#include "ui/window/ThumbScrollBar.h"

namespace korvanto {
namespace {

QPoint ThumbCentre(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    return bar.style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
        .center();
}

// The step bar as the window has it, shown in a window of its own.
class ThumbScrollBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(320, 80);
        bar = new ThumbScrollBar(Qt::Horizontal, &window);
        bar->setGeometry(20, 20, 281, 33);
        bar->setRange(0, 360);
        bar->setPageStep(1);
        window.show();
        QApplication::processEvents();
    }

    QWidget window;
    ThumbScrollBar* bar = nullptr;
};

// The step bar repaints only around its thumb when its value changes, from a picture of itself;
// what the screen shows is still the bar painted whole by the style, at every value and at
// either end, going either way, and after its look changed.
TEST_F(ThumbScrollBarTest, ShowsTheBarAsAFreshPaintingAtEveryValue) {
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
    // The pointer over the thumb changes its look: the moves after show the new one.
    ASSERT_EQ(check(120), "");
    QTest::mouseMove(bar, ThumbCentre(*bar));
    QApplication::processEvents();
    for (int value = 121; value <= 140; ++value) {
        ASSERT_EQ(check(value), "") << "at " << value << " hovered";
    }
    // So does a press on it, which the style is told only while painting.
    QTest::mousePress(bar, Qt::LeftButton, {}, ThumbCentre(*bar));
    for (int value = 141; value <= 160; ++value) {
        ASSERT_EQ(check(value), "") << "at " << value << " pressed";
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, ThumbCentre(*bar));
    for (int value = 161; value <= 180; ++value) {
        ASSERT_EQ(check(value), "") << "at " << value << " released";
    }
}

// The bar tells Qt it is opaque, so nothing is painted beneath it: its own painting must cover
// every pixel of its rectangle, at rest, pressed, disabled and at either end.
TEST_F(ThumbScrollBarTest, PaintsEveryPixelOfItsRectangle) {
    ASSERT_TRUE(bar->testAttribute(Qt::WA_OpaquePaintEvent));
    const auto transparentPixels = [&] {
        QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar->render(&image, QPoint(), QRegion(), {});
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += qAlpha(image.pixel(x, y)) != 255 ? 1 : 0;
            }
        }
        return count;
    };
    for (const int value : {0, 1, 180, 359, 360}) {
        bar->setValue(value);
        EXPECT_EQ(transparentPixels(), 0) << "at " << value;
    }
    const QPoint thumb = ThumbCentre(*bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    EXPECT_EQ(transparentPixels(), 0) << "pressed";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb);
    bar->setEnabled(false);
    EXPECT_EQ(transparentPixels(), 0) << "disabled";
}

}  // namespace
}  // namespace korvanto
