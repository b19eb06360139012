// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <map>

#include "support/WindowFixture.h"
#include "ui/picture/PictureMenu.h"
#include "ui/window/PresentationZoom.h"

namespace korvanto {
namespace {

// Checks that the window's controls, picture and pointer handling all follow the zoom, whether it
// is changed by key, by menu or by a direct call. The constructor records where the controls lie
// and how large their fonts are at 100%, before a test body runs. The tests then compare against
// that record times the zoom, or against the record itself once the zoom is back at 100%. A change
// of zoom also returns the lesson to its initial screen, so a test that needs decided mode has to
// enter it again after zooming. The step arithmetic is tested apart, without a window.
class ZoomTest : public testing::WindowFixture {
  protected:
    ZoomTest() {
        for (QWidget* w : AllControls()) {
            base[w] = {w->geometry(), w->font().pointSizeF()};
        }
    }

    PictureMenu* Menu() const { return form->findChild<PictureMenu*>(); }

    // Hidden controls are included, so the record covers both setup and decided mode.
    std::vector<QWidget*> AllControls() const {
        std::vector<QWidget*> all{c().label1,   c().label2,   c().label3,   c().command1,
                                  c().command2, c().command3, c().command4, c().command5};
        all.push_back(c().hScroll1);
        all.push_back(c().hScroll2);
        all.insert(all.end(), c().option1.begin(), c().option1.end());
        all.insert(all.end(), c().check1.begin(), c().check1.end());
        return all;
    }

    // Ctrl+= or Ctrl+- until the zoom is `wanted`.
    void ZoomByKeysTo(double wanted) {
        // The exact comparison of doubles works because the values passed here, 0.75, 1.5 and 3.0,
        // have exact binary forms. From 0.75 to 1.5 takes three presses, by way of 1.0 and 1.25.
        // The bound ends the loop if the wanted zoom is never met.
        for (int i = 0; i < 10 && form->zoom() != wanted; ++i) {
            QTest::keyClick(form.get(), form->zoom() < wanted ? Qt::Key_Equal : Qt::Key_Minus,
                            Qt::ControlModifier);
        }
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_EQ(form->zoom(), wanted);
    }

    // The caption's ink fits inside the control, beside the indicator where there is one.
    static int CaptionRoom(QWidget* w) {
        // This cast must come before the one to QAbstractButton, which a push button would pass as
        // well.
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            return button->width() - 4;
        }
        if (qobject_cast<QAbstractButton*>(w) != nullptr) {
            QStyleOptionButton option;
            option.initFrom(w);
            // The caption starts where the style places the contents, right of the indicator: a
            // control 100 wide with contents from 20 has room for 80.
            return w->width() -
                   w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w).left();
        }
        return w->width();
    }
    static QString Caption(QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            return button->text();
        }
        // The empty caption makes the test skip the checks of text width and height.
        return {};  // a scroll bar
    }

    struct Base {
        QRect geometry;
        double points;
    };
    // Looked up with operator[], which would add a zeroed entry for an unrecorded widget, so
    // filling and reading both go through AllControls.
    std::map<QWidget*, Base> base;
};

TEST_F(ZoomTest, EveryControlAtItsScaledPlaceWholeAndReadable) {
    Click(c().command1);  // decided: the playback controls are shown
    for (const double zoom : {0.75, 1.5, 3.0}) {
        ZoomByKeysTo(zoom);
        // The zoom just changed brought the initial screen back, so each pass decides anew.
        Click(c().command1);
        ASSERT_FALSE(c().command1->isVisible());
        // Rounds to the nearest pixel, halves away from zero: 2 at 0.75 is 1.5 and becomes 2.
        const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
        for (QWidget* w : AllControls()) {
            const QRect g = base[w].geometry;
            const std::string name = Caption(w).toStdString() + " " + w->metaObject()->className() +
                                     " at " + std::to_string(zoom);
            EXPECT_EQ(w->pos(), QPoint(scaled(g.x()), scaled(g.y()))) << name;
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), base[w].points * zoom) << name;
            // A label's size is not held to the scale, only its position, font and room for its
            // caption.
            if (qobject_cast<QLabel*>(w) == nullptr) {
                EXPECT_EQ(w->size(), QSize(scaled(g.width()), scaled(g.height()))) << name;
            }
            if (!Caption(w).isEmpty()) {
                EXPECT_LE(w->fontMetrics().horizontalAdvance(Caption(w)), CaptionRoom(w)) << name;
                EXPECT_LE(w->fontMetrics().height(), w->height() + 1) << name;
            }
            EXPECT_TRUE(form->rect().contains(w->geometry())) << name;
        }
        // The hint still lies under the playback band.
        EXPECT_LE(c().label3->geometry().right(), c().command5->geometry().right()) << zoom;
        // The picture at the scaled ratio (at least one device pixel a logical one), filling
        // the window.
        EXPECT_EQ(form->surface().devicePixelRatio(),
                  std::max(1.0, form->devicePixelRatioF() * zoom));
        EXPECT_EQ(form->surface().size(), form->PictureSize());
        // The surface is a whole number of unzoomed pixels wide, so scaling it back can miss the
        // window's width by up to one zoom: at 3.0, a width of 1000 is met by 999 or 1002.
        EXPECT_NEAR(form->surface().size().width() * zoom, form->width(), zoom + 0.01);
        const QImage shown = form->grab().toImage();
        // PixelOf answers in pixels at 100%, hence the factor. Height 0 is the black ground line,
        // and half a unit lower is the ground's green.
        const QPointF ground = PixelOf(10, 0) * zoom;
        EXPECT_EQ(QColor(shown.pixel(ground.toPoint())), QColor(Qt::black)) << zoom;
        const QPointF below = PixelOf(10, -0.5) * zoom;
        EXPECT_EQ(QColor(shown.pixel(below.toPoint())), QColor(74, 174, 129)) << zoom;
    }
}

TEST_F(ZoomTest, AChangeOfZoomResetsAndTheMenuAndKeysReachTheLimits) {
    Click(c().command1);
    ASSERT_FALSE(c().command1->isVisible());
    Menu()->zoomInAction()->trigger();
    EXPECT_EQ(form->zoom(), 1.25);
    EXPECT_TRUE(c().command1->isVisible()) << "a change of size returns to the initial screen";
    // Presses beyond the last step must leave the zoom at its limit.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    }
    EXPECT_EQ(form->zoom(), 3.0);
    for (int i = 0; i < 12; ++i) {
        Menu()->zoomOutAction()->trigger();
    }
    EXPECT_EQ(form->zoom(), 0.75);
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->zoom(), 1.0);
    // Exact equality shows that no rounding is left over from the trip through 3.0 and 0.75.
    for (QWidget* w : AllControls()) {
        EXPECT_EQ(w->geometry(), base[w].geometry) << Caption(w).toStdString();
    }
    QStringList texts;
    for (QAction* action : Menu()->menu()->actions()) {
        if (!action->isSeparator()) {
            texts << action->text() + " " + action->shortcut().toString();
        }
    }
    EXPECT_TRUE(texts.contains("拡大 Ctrl+=")) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("縮小 Ctrl+-"));
    EXPECT_TRUE(texts.contains("100% Ctrl+0"));
}

TEST_F(ZoomTest, TheDraggedPointFollowsThePointerAtAZoom) {
    form->SetZoom(2.0);
    QTest::qWait(100);  // the platform's answer to the window's growth, a resize of its own
    const QSize grown = form->size();
    // Holds only if neither dimension is below the minimum size.
    EXPECT_EQ(grown, grown.expandedTo(form->minimumSize()));
    // Integer arithmetic: 15751 / 10 gives 1575, a little under the full double of 1658.
    EXPECT_GT(grown.width(), 829 * 19 / 10) << "the window grows to hold the controls";
    // A dragged to 45 degrees, in the window's pixels.
    const auto at = [&](double x, double y) { return PixelOf(x, y) * 2.0; };
    SendMouse(QEvent::MouseButtonPress, at(4, 0.05), Qt::LeftButton);
    // The pointer moves a degree at a time on the circle of radius 2 about (2, 0), ending near
    // (3.414, 1.414).
    for (int degrees = 1; degrees <= 45; ++degrees) {
        const double t = degrees * 3.14159265358979 / 180;
        SendMouse(QEvent::MouseMove, at(2 + 2 * std::cos(t), 2 * std::sin(t)), Qt::LeftButton);
    }
    SendMouse(QEvent::MouseButtonRelease, at(3.4, 1.4), Qt::NoButton);
    // 0.7854 is 45 degrees in radians; the release point (3.4, 1.4) also lies within the
    // tolerance.
    EXPECT_NEAR(state().figure.a.x, 2 + 2 * std::cos(0.7854), 0.05);
    EXPECT_NEAR(state().figure.a.y, 2 * std::sin(0.7854), 0.05);
}

TEST(ZoomSteps, StepsAndLimits) {
    EXPECT_EQ(zoom::Larger(1.0), 1.25);
    // A value between steps goes to the next step in the direction asked, so 1.1 rises to 1.25 and
    // 2.2 falls to 2.0.
    EXPECT_EQ(zoom::Larger(1.1), 1.25);
    EXPECT_EQ(zoom::Larger(3.0), 3.0);
    EXPECT_EQ(zoom::Smaller(1.0), 0.75);
    EXPECT_EQ(zoom::Smaller(0.75), 0.75);
    EXPECT_EQ(zoom::Smaller(2.2), 2.0);
    EXPECT_EQ(zoom::Clamped(9.0), 3.0);
    EXPECT_EQ(zoom::Clamped(0.1), 0.75);
    // NaN compares false with both limits, so it has a result of its own.
    EXPECT_EQ(zoom::Clamped(std::nan("")), 1.0);
}

}  // namespace
}  // namespace korvanto
