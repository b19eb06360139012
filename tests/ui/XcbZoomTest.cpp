// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom on a 1920 x 1080 screen under a window manager, which leaves the window at the size
// the program gives it: the window takes the classic size times the zoom, so the picture keeps
// its proportions and no control comes over the figure; 100% gives back the size from before.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "support/WindowFixture.h"
#include "support/XClient.h"

namespace korvanto {
namespace {

class XcbZoomTest : public testing::WindowFixture {
  protected:
    XcbZoomTest() {
        // The window manager frames the window after it shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() != form->geometry(); }));
    }

    QSize Room() const {
        return form->screen()->availableGeometry().size() -
               (form->frameGeometry().size() - form->size());
    }

    // The size the window takes at the zoom in force.
    QSize ZoomedSize() const {
        const double zoom = form->zoom();
        return QSize(static_cast<int>(std::lround(829 * zoom)),
                     static_cast<int>(std::lround(412 * zoom)))
            .boundedTo(Room());
    }

    void ExpectSize(QSize size, const std::string& when) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }, 2000))
            << "the window is " << form->width() << " x " << form->height() << " instead of "
            << size.width() << " x " << size.height() << " " << when;
        QTest::qWait(50);  // the repaints that follow
    }

    // Where the figure is drawn, in the window's pixels: wherever the picture differs from the
    // sky, the ground and its line as they are at the left edge, which no figure reaches.
    QRectF FigureBox() const {
        const QImage& picture = form->surface().visiblePicture();
        int left = picture.width();
        int right = -1;
        int top = picture.height();
        int bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (row[x] != row[0]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return {};
        }
        const double scale = form->zoom() / form->surface().devicePixelRatio();
        return QRectF(left * scale, top * scale, (right - left + 1) * scale,
                      (bottom - top + 1) * scale);
    }

    void ExpectFigureUncovered(const std::string& when) {
        const QRectF figure = FigureBox();
        ASSERT_FALSE(figure.isEmpty()) << when;
        for (const QWidget* control : VisibleControls()) {
            EXPECT_FALSE(QRectF(control->geometry()).intersects(figure))
                << control->objectName().toStdString() << " at " << control->geometry().x() << ","
                << control->geometry().y() << " " << control->width() << "x" << control->height()
                << " covers the figure at " << figure.x() << "," << figure.y() << " "
                << figure.width() << "x" << figure.height() << " " << when;
        }
    }
};

TEST_F(XcbZoomTest, AtEveryStepTheWindowIsTheClassicSizeTimesTheZoomAndNoControlCoversTheFigure) {
    ASSERT_EQ(form->screen()->geometry().size(), QSize(1920, 1080));
    ASSERT_EQ(form->size(), QSize(829, 412));
    form->SetZoom(zoom::kSmallest);
    for (const double step : zoom::kSteps) {
        if (step != zoom::kSmallest) {
            QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        }
        const std::string at = "at " + std::to_string(step);
        ASSERT_EQ(form->chosenZoom(), step);
        ExpectSize(ZoomedSize(), at);
        EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()))
            << "the window reaches off the screen " << at;
        for (int preset = 0; preset < 4; ++preset) {
            const std::string with = at + " with preset " + std::to_string(preset);
            Click(c().option1[static_cast<std::size_t>(preset)]);
            ExpectFigureUncovered(with + " in setup mode");
            Click(c().command1);
            ASSERT_TRUE(c().command2->isVisible());
            ExpectFigureUncovered(with + " in decided mode");
            Click(c().command3);
        }
    }
    // 829 x 412 at 200%, as 2 x 2 device pixels to a pixel would show it; 300% as large as the
    // screen holds the controls.
    EXPECT_LT(form->zoom(), 3.0);
    EXPECT_EQ(form->width(), Room().width());
}

TEST_F(XcbZoomTest, OneHundredPercentGivesBackTheSizeFromBeforeTheZoom) {
    form->SetZoom(2.0);
    ExpectSize(QSize(1658, 824), "at 200%");
    for (const int key : {Qt::Key_Minus, Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Equal,
                          Qt::Key_Minus}) {
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
    }
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    ExpectSize(QSize(829, 412), "after Ctrl+0");
    EXPECT_EQ(form->zoom(), 1.0);

    // A size of the learner's own at 100% comes back too.
    form->resize(900, 500);
    ExpectSize(QSize(900, 500), "as the learner made it");
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    ExpectSize(QSize(622, 309), "at 75%");
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    ExpectSize(QSize(900, 500), "back at 100%");
}

TEST_F(XcbZoomTest, AMaximisedWindowKeepsItsSizeAndLaysItsControlsOutAgain) {
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() > 1800; }, 2000));
    QTest::qWait(100);
    const QSize maximised = form->size();
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_EQ(form->zoom(), 1.5);
    EXPECT_EQ(form->size(), maximised);
    EXPECT_EQ(c().command1->geometry(), QRect(156, 60, 182, 50));
    EXPECT_EQ(form->surface().size(), form->PictureSize());
}

// The window manager gives the window the width the panel asks for later, from the server: the
// lesson goes on through it, beside the panel and back.
TEST_F(XcbZoomTest, UnderTheWindowManagerThePanelWidensTheWindowOrShrinksTheZoomAndNothingResets) {
    for (const bool maximised : {false, true}) {
        const std::string how = maximised ? "maximised" : "at its own size";
        if (maximised) {
            form->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() > 1800; }, 2000));
            QTest::qWait(100);
        }
        const QSize before = form->size();
        Click(c().option1[3]);
        Click(c().command1);
        c().hScroll1->setValue(240);
        const QImage picture = form->surface().visiblePicture().copy();
        QTest::keyClick(form.get(), Qt::Key_F2);
        if (!maximised) {
            ExpectSize(QSize(829 + 320, 412), "with the panel open");
            // As openbox answers the growth: a few pixels short first, then the size asked for.
            testing::XClient x;
            x.Resize(static_cast<std::uint32_t>(form->winId()), QSize(829 + 316, 412));
            ExpectSize(QSize(829 + 316, 412), "as the window manager has it on its way");
            x.Resize(static_cast<std::uint32_t>(form->winId()), QSize(829 + 320, 412));
            ExpectSize(QSize(829 + 320, 412), "with the panel open");
        }
        QTest::qWait(200);
        EXPECT_TRUE(form->explanationShown()) << how;
        EXPECT_EQ(state().dragState, DragState::Decided) << how;
        EXPECT_EQ(c().text1->text(), "240") << how;
        EXPECT_EQ(maximised ? form->zoom() < 1.0 : form->zoom() == 1.0, true) << how;
        if (!maximised) {
            EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), picture), 0) << how;
        }
        QTest::keyClick(form.get(), Qt::Key_F2);
        ExpectSize(before, "with the panel closed again");
        QTest::qWait(200);
        EXPECT_EQ(state().dragState, DragState::Decided) << how;
        EXPECT_EQ(form->zoom(), 1.0) << how;
        EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), picture), 0) << how;
        Click(c().command3);
    }
}

}  // namespace
}  // namespace korvanto
