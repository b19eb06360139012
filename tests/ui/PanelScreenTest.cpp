// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation panel on a projector's 1920 x 1080 screen, at the device pixel ratio the
// program is run at: in the classic window, which grows by the panel as far as the screen lets
// it, and full screen, where the form and the picture are shown at a smaller zoom beside it.

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "qtsurface/RasterSurface.h"
#include "support/CaseName.h"
#include "support/WindowFixture.h"
#include "ui/window/ExplanationPanel.h"

namespace korvanto {
namespace {

struct ScreenCase {
    const char* name;
    double zoom;
    bool fullScreen;
};

class PanelScreenTest : public testing::WindowFixture,
                        public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // The window's picture against the same calls drawn at once on a surface of its own
    // size and ratio: what a fresh drawing at that ratio gives.
    void ExpectPictureAsDrawnAfresh(const char* when) {
        const RasterSurface& shown = form->surface();
        RasterSurface fresh(shown.size(), shown.devicePixelRatio());
        form->pictureLog().Replay(fresh);
        fresh.BringUpToDate();
        EXPECT_EQ(DifferingPixels(shown.visiblePicture(), fresh.visiblePicture()), 0) << when;
    }

    void ExpectNothingUnderThePanel(const char* when) {
        SCOPED_TRACE(when);
        const ExplanationPanel* panel = form->explanationPanel();
        const QRect box = panel->geometry();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(box.right(), form->width() - 1) << "to the client area's right edge";
        EXPECT_GE(box.width(), std::lround(320 * form->zoom()));
        EXPECT_LE(form->pictureRect().right(), box.left() + 1e-6);
        // The whole view, x from -1 to 15, is inside the picture, left of the panel.
        const double scale = form->pictureRect().width() / form->surface().size().width();
        const double right = form->surface().mapping().WorldToLogical({15, 4}).x * scale;
        EXPECT_LE(right, box.left() + 1e-6);
        for (QWidget* w : VisibleControls()) {
            if (w != panel) {
                EXPECT_FALSE(w->geometry().intersects(box)) << w->objectName().toStdString();
                EXPECT_LE(w->geometry().right(), form->pictureRect().right())
                    << w->objectName().toStdString();
            }
        }
        const QImage window = form->grab(box).toImage();
        const QImage alone = form->explanationPanel()->grab().toImage();
        EXPECT_EQ(DifferingPixels(window, alone), 0) << "nothing painted over the panel";
    }
};

TEST_P(PanelScreenTest, BesideThePictureOverNothingAndTheLessonGoesOn) {
    const ScreenCase& c = GetParam();
    ASSERT_EQ(form->screen()->size(), QSize(1920, 1080));
    form->SetZoom(c.zoom);
    QTest::qWait(50);
    if (c.fullScreen) {
        form->showFullScreen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(1920, 1080); }));
    }
    const double zoom = form->zoom();
    const QSize window = form->size();
    const QSize picture = form->surface().size();
    const double ratio = form->surface().devicePixelRatio();
    Click(this->c().option1[3]);
    Click(this->c().command1);
    for (CheckButton* box : this->c().check1) {
        Click(box);
    }
    this->c().hScroll1->setValue(180);  // O about A
    const QImage before = form->surface().visiblePicture().copy();

    QTest::keyClick(form.get(), Qt::Key_F2);
    QTest::qWait(50);
    ASSERT_TRUE(form->explanationShown());
    EXPECT_EQ(state().dragState, DragState::Decided) << "not reset";
    EXPECT_EQ(this->c().text1->text(), "180");
    EXPECT_EQ(form->surface().size(), picture) << "the picture keeps its size";
    EXPECT_LE(form->zoom(), zoom);
    if (c.fullScreen) {
        EXPECT_EQ(form->size(), window);
        EXPECT_LT(form->zoom(), zoom) << "shown smaller beside the panel";
    } else {
        EXPECT_GT(form->width(), window.width()) << "grown by the panel";
    }
    ExpectNothingUnderThePanel("about A");
    ExpectPictureAsDrawnAfresh("opened");
    EXPECT_TRUE(form->guideOverlay().shown());
    for (const int step : {240, 300, 360}) {
        this->c().hScroll1->setValue(step);
        ExpectNothingUnderThePanel("rolled on");
        ExpectPictureAsDrawnAfresh("rolled on, over the layer the panel's opening drew again");
    }
    this->c().hScroll1->setValue(180);

    QTest::keyClick(form.get(), Qt::Key_F2);
    QTest::qWait(50);
    EXPECT_FALSE(form->explanationShown());
    EXPECT_EQ(form->size(), window);
    EXPECT_EQ(form->zoom(), zoom);
    EXPECT_EQ(form->surface().devicePixelRatio(), ratio);
    EXPECT_EQ(state().dragState, DragState::Decided);
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), before), 0)
        << "the same pixels as before the panel opened";
    ExpectPictureAsDrawnAfresh("closed");
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelScreenTest,
                         ::testing::Values(ScreenCase{"classic at 100 percent", 1.0, false},
                                           ScreenCase{"classic at 200 percent", 2.0, false},
                                           ScreenCase{"full screen at 100 percent", 1.0, true},
                                           ScreenCase{"full screen at 200 percent", 2.0, true}),
                         testing::ByCaseName());

// Beside the panel the form is shown smaller than the zoom in force, and 縮小 still steps down
// from the zoom in force, not from the smaller one.
TEST_F(PanelScreenTest, ZoomingOutBesideThePanelStepsDownFromTheZoomInForce) {
    form->SetZoom(2.0);
    form->showFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(1920, 1080); }));
    QTest::keyClick(form.get(), Qt::Key_F2);
    QTest::qWait(50);
    ASSERT_LT(form->zoom(), 1.75);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->chosenZoom(), 1.75);
}

}  // namespace
}  // namespace korvanto
