// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <map>

#include "support/WindowFixture.h"
#include "ui/window/TextContrast.h"

namespace korvanto {
namespace {

TEST(TextContrastTest, FollowsTheRelativeLuminanceOfSrgb) {
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05: white on black gives
    // 1.05 / 0.05 = 21, the highest possible, and two equal colours give 1, the lowest.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::white), 1.0);
    // Mid grey: the linear part of the curve does not start at the middle.
    EXPECT_NEAR(RelativeLuminance(QColor(128, 128, 128)), 0.2158605, 1e-6);
    // Only red counts here: 0.2126 * 0.527 = 0.112, so against black 0.162 / 0.05 = 3.24. White
    // reaches 1.05 / 0.162 = 6.5 and is therefore the readable choice on this red.
    EXPECT_NEAR(ContrastRatio(Qt::black, QColor(192, 0, 0)), 3.24, 0.01);
    EXPECT_EQ(ReadableTextOn(QColor(192, 0, 0)), QColor(Qt::white));
    EXPECT_EQ(ReadableTextOn(QColor(128, 255, 128)), QColor(Qt::black));
}

// What a control shows of its caption, with the indicator or the button's border cut away.
QImage CaptionArea(QWidget* control) {
    QRect area = control->rect();
    QStyle* style = control->style();
    // A label matches none of these branches and keeps its whole area.
    if (qobject_cast<QCheckBox*>(control) != nullptr) {
        // Only the left edge moves, so the area loses the indicator and its gap but keeps the
        // caption's right end.
        area.setLeft(style->pixelMetric(QStyle::PM_IndicatorWidth) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    } else if (qobject_cast<QRadioButton*>(control) != nullptr) {
        area.setLeft(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
    } else if (qobject_cast<QPushButton*>(control) != nullptr) {
        area.adjust(3, 3, -3, -3);
    }
    // RGB32 makes the pixels opaque, so equal colours are equal keys when ColoursOf counts them.
    return control->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

struct Shown {
    QColor back;  // the commonest colour
    QColor text;  // the colour that stands out most from it: the cores of the strokes
};

// Relies on the ground covering more pixels than any single colour of the strokes. An image of one
// colour gives the same colour twice.
Shown ColoursOf(const QImage& image) {
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++count[image.pixel(x, y)];
        }
    }
    QRgb back = 0;
    int most = 0;
    for (const auto& [colour, n] : count) {
        // The map runs in ascending order and the comparison is strict, so of two equally common
        // colours the lower value wins.
        if (n > most) {
            back = colour;
            most = n;
        }
    }
    // Starting from the back colour means a ratio of 1, so a caption that was not painted fails
    // the 4.5 limit instead of passing unseen.
    QRgb text = back;
    for (const auto& [colour, n] : count) {
        // Smoothed edges are mixtures of text and ground and contrast less than the core of a
        // stroke, so the maximum skips them.
        if (ContrastRatio(QColor(colour), QColor(back)) >
            ContrastRatio(QColor(text), QColor(back))) {
            text = colour;
        }
    }
    return {QColor(back), QColor(text)};
}

class LegibilityTest : public testing::WindowFixture {
  protected:
    // The back colour every control with a caption keeps.
    std::map<QWidget*, QColor> BackColours() const {
        const QColor white(255, 255, 255);
        const QColor paleGreen(192, 255, 192);
        const QColor paleYellow(255, 255, 192);
        // Keyed by the widget itself, so a control can be looked up whatever its caption or
        // language.
        std::map<QWidget*, QColor> backs{
            {c().label1, white},
            {c().label2, white},
            {c().label3, QApplication::palette().color(QPalette::Window)},
            {c().command1, paleGreen},
            {c().command3, paleGreen},
            {c().command2, paleYellow},
            {c().command4, paleYellow},
            {c().command5, paleYellow},
            {c().check1[0], QColor(255, 128, 255)},
            {c().check1[1], QColor(192, 0, 0)},
            {c().check1[2], QColor(128, 255, 128)},
            {c().check1[3], white},
        };
        for (QWidget* option : c().option1) {
            backs[option] = white;
        }
        return backs;
    }

    void ExpectEveryVisibleCaptionReadable() {
        const auto backs = BackColours();
        int checked = 0;
        for (QWidget* control : VisibleControls()) {
            const auto* button = qobject_cast<QAbstractButton*>(control);
            const auto* label = qobject_cast<QLabel*>(control);
            if ((button == nullptr || button->text().isEmpty()) &&
                (label == nullptr || label->text().isEmpty())) {
                continue;  // the bars have no caption
            }
            const QString caption = button != nullptr ? button->text() : label->text();
            // A captioned control without an entry in BackColours fails here; adding such a
            // control means adding its colour there. The assertion also keeps at() below from
            // throwing, but it leaves only this helper, not the calling test.
            ASSERT_TRUE(backs.count(control)) << caption.toStdString();
            const Shown shown = ColoursOf(CaptionArea(control));
            EXPECT_EQ(shown.back, backs.at(control)) << caption.toStdString();
            EXPECT_GE(ContrastRatio(shown.text, shown.back), 4.5)
                << caption.toStdString() << ": text " << shown.text.name().toStdString() << " on "
                << shown.back.name().toStdString();
            ++checked;
        }
        // Without this, a window that showed no captions would pass.
        EXPECT_GT(checked, 0);
    }
};

TEST_F(LegibilityTest, EveryCaptionOfTheSetupModeReadsAtFourAndAHalfToOne) {
    ExpectEveryVisibleCaptionReadable();
}

TEST_F(LegibilityTest, EveryCaptionOfTheDecidedModeReadsAtFourAndAHalfToOne) {
    Click(c().option1[3]);
    Click(c().command1);
    // The dark red box is the case where black text would fail, 3.24 against 4.5, so it has to be
    // on screen before the captions are checked.
    ASSERT_TRUE(c().check1[1]->isVisible());
    ExpectEveryVisibleCaptionReadable();
}

}  // namespace
}  // namespace korvanto
