// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPointingDevice>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Drags A along one path of pixels with the mouse, then with a synthetic finger, and compares the
// figure after every move. Both drags are given the same whole pixels and return one figure for
// each, so the results can be matched index by index. The other tests touch a decided shape, which
// must not change, and tap a button.
constexpr double kPi = std::numbers::pi;

class TouchTest : public testing::WindowFixture {
  protected:
    TouchTest()
        : touchScreenDevice(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen)),
          touchScreen(touchScreenDevice.get()) {}

    // Whole pixels along the circle of A about O, from A's place at `from` degrees to `to`,
    // close enough together to keep hold of A; a last one below the ground line.
    std::vector<QPoint> PathAroundO(double from, double to) const {
        std::vector<QPoint> path;
        // 121 points: from 0 to 150 degrees they lie 1.25 degrees apart, and i = 60 stands at 75
        // degrees.
        for (int i = 0; i <= 120; ++i) {
            const double t = (from + (to - from) * i / 120) * kPi / 180;
            // The circle has its centre at (2, 0) and radius 2, so 0 degrees is (4, 0) and 90
            // degrees is (2, 2).
            path.push_back(PixelOf(2 + 2 * std::cos(t), 2 * std::sin(t)).toPoint());
        }
        path.push_back(PixelOf(1, -0.5).toPoint());
        return path;
    }

    std::vector<Figure> MouseDrag(const std::vector<QPoint>& path) {
        std::vector<Figure> figures;
        QTest::mousePress(form.get(), Qt::LeftButton, {}, path.front());
        // The first move goes to the pixel already pressed, so the list has an entry for every
        // point of the path, the start included.
        for (QPoint p : path) {
            QTest::mouseMove(form.get(), p);
            figures.push_back(state().figure);
        }
        QTest::mouseRelease(form.get(), Qt::LeftButton, {}, path.back());
        return figures;
    }

    std::vector<Figure> TouchDrag(const std::vector<QPoint>& path) {
        std::vector<Figure> figures;
        // The temporary sequence sends its event when it is destroyed at the end of the statement,
        // so the state read on the next line already reflects it.
        QTest::touchEvent(form.get(), touchScreen).press(0, path.front(), form.get());
        for (QPoint p : path) {
            QTest::touchEvent(form.get(), touchScreen).move(0, p, form.get());
            figures.push_back(state().figure);
        }
        QTest::touchEvent(form.get(), touchScreen).release(0, path.back(), form.get());
        return figures;
    }

    // Ours to delete: the registry of devices only lists it.
    std::unique_ptr<QPointingDevice> touchScreenDevice;
    // Declared after its owner because it is initialised from it, and members are initialised in
    // order of declaration.
    QPointingDevice* touchScreen;
};

TEST_F(TouchTest, AFingerDraggingAShapesTheFigureAsTheMouseDoes) {
    for (const auto& [from, to] : {std::pair{0.0, 150.0}, {0.0, 37.3}}) {
        Click(c().command3);
        const std::vector<QPoint> path = PathAroundO(from, to);
        const std::vector<Figure> byMouse = MouseDrag(path);
        ASSERT_EQ(state().dragState, DragState::Idle);
        ASSERT_NE(byMouse.back(), DefaultFigure()) << "the mouse drag must move A";
        // The finger has to start from the figure the mouse started from. The preset is picked so
        // that there is a tick for the drag to take away.
        Click(c().command3);
        Click(c().option1[0]);  // the semicircle: A where the default has it
        const std::vector<Figure> byTouch = TouchDrag(path);
        EXPECT_EQ(state().dragState, DragState::Idle) << "lifting the finger ends the drag";
        EXPECT_FALSE(c().option1[0]->isChecked()) << "a dragged shape is no preset";
        // The loop below indexes both lists by the length of one.
        ASSERT_EQ(byTouch.size(), byMouse.size());
        for (std::size_t i = 0; i < byMouse.size(); ++i) {
            EXPECT_EQ(byTouch[i], byMouse[i]) << "after move " << i << " to " << to << " degrees";
        }
    }
}

TEST_F(TouchTest, AFingerOnTheDecidedShapeChangesNothing) {
    Click(c().option1[1]);
    Click(c().command1);
    const Figure before = state().figure;
    TouchDrag(PathAroundO(60, 100));
    EXPECT_EQ(state().figure, before);
    EXPECT_EQ(state().dragState, DragState::Decided);
}

TEST_F(TouchTest, ATapOnAButtonPressesIt) {
    const QPoint centre = c().command1->geometry().center();
    // The touch is aimed at the form, at the button's place in it, and not at the button itself.
    QTest::touchEvent(form.get(), touchScreen).press(0, centre, form.get());
    QTest::touchEvent(form.get(), touchScreen).release(0, centre, form.get());
    EXPECT_FALSE(c().command1->isVisible()) << "the shape is decided";
    EXPECT_EQ(state().dragState, DragState::Decided);
}

}  // namespace
}  // namespace korvanto
