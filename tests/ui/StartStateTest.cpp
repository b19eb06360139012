// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window opened at a lesson's state, as main opens it for korvanto --shape ... --step ...:
// the very window a learner reaches by clicks.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <numbers>
#include <variant>

#include "lesson/LessonStateText.h"
#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Opens one window through OpenState, drives a second one with simulated clicks and drags, and
// requires both to agree in figure, controls and picture. Each parameter row describes its state
// twice: the text goes through Parsed to OpenState, the numbers go to ByClicks. The rows cover
// preset and dragged shapes, before and after deciding. A separate test covers a zoom set before
// the window is shown, and what a later resize clears.
constexpr double kPi = std::numbers::pi;

// Text the parser does not turn into a LessonState makes std::get throw, so a mistyped case fails
// instead of comparing some default state.
LessonState Parsed(const char* text) {
    return std::get<LessonState>(ParseLessonState(text));
}

// The numbers must repeat what `state` says, since nothing derives one from the other. `shape` is
// read only when `preset` is -1, and `trails` only when `step` holds a value.
struct StartCase {
    const char* name;
    const char* state;
    int preset;  // -1: the shape dragged, from A's polar angle 180 - shape
    int shape;
    std::optional<int> step;
    std::array<bool, 4> trails;

    // googletest finds this by argument lookup and prints the case's name in failures instead of
    // the struct's bytes.
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class StartStateTest : public testing::WindowFixture,
                       public ::testing::WithParamInterface<StartCase> {
  protected:
    // What a learner does to get there, on the window `by`.
    void ByClicks(Form1& by, const StartCase& c) {
        // The parameter `c` hides the fixture's c(), so the controls must come from `by`; the
        // fixture's own would belong to the other window.
        const FormControls& k = by.controls();
        if (c.preset >= 0) {
            testing::Click(k.option1[static_cast<std::size_t>(c.preset)]);
        } else {
            // A dragged round O, in moves small enough to keep hold of it, to half a degree past
            // the angle (a drag rounds down).
            const ViewMapping& m = by.surface().mapping();
            const auto send = [&](QEvent::Type type, Point world, Qt::MouseButtons held) {
                const QPointF at = ToQPointF(m.WorldToLogical(world));
                // In Qt a move has no causing button, so the button held during the drag travels
                // in `held` alone.
                QMouseEvent e(type, at, by.mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
                QApplication::sendEvent(&by, &e);
            };
            send(QEvent::MouseButtonPress, {12, 4}, Qt::LeftButton);
            // For shape 37 the target is 180 - 37 + 0.5 = 143.5, which rounds down to 143 and
            // leaves 180 - 143 = 37.
            const double target = 180 - c.shape + 0.5;
            for (int i = 1; i <= 200; ++i) {
                // The points lie on the circle of radius 2 around (2, 0). With a target of 143.5
                // each move turns 0.7175 degrees, and i = 200 lands exactly on the target.
                const double t = target * i / 200 * kPi / 180;
                send(QEvent::MouseMove, {2 + 2 * std::cos(t), 2 * std::sin(t)}, Qt::LeftButton);
            }
            // Sent away from the last drag point, so the expected angle relies on the release not
            // moving A.
            send(QEvent::MouseButtonRelease, {0, 0}, Qt::NoButton);
        }
        // Tests for presence, not for zero: step 0 still clicks command1, while an empty step
        // leaves the window in setup.
        if (c.step) {
            testing::Click(k.command1);
            for (std::size_t box = 0; box < 4; ++box) {
                if (c.trails[box]) {
                    // A click toggles, so this relies on boxes that start unticked, as in a newly
                    // made window.
                    testing::Click(k.check1[box]);
                }
            }
            k.hScroll1->setValue(*c.step);
        }
    }
};

TEST_P(StartStateTest, OpensTheWindowTheLearnerReachesByClicks) {
    const StartCase& want = GetParam();
    // Shown first, as main shows it, then opened.
    form->OpenState(Parsed(want.state));
    Form1 clicked;
    clicked.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clicked));
    ByClicks(clicked, want);

    const FigureState& opened = form->state();
    const FigureState& reached = clicked.state();
    // EXPECT_EQ allows no tolerance: a drag must end on the very values OpenState sets, not merely
    // near them.
    EXPECT_EQ(opened.dragState, reached.dragState);
    EXPECT_EQ(opened.startAngle, reached.startAngle);
    EXPECT_EQ(opened.centralAngle, reached.centralAngle);
    EXPECT_EQ(opened.figure.a.x, reached.figure.a.x);
    EXPECT_EQ(opened.figure.a.y, reached.figure.a.y);
    EXPECT_EQ(form->lessonState(), clicked.lessonState());
    // Ties the result to the text; without it, two windows wrong in the same way would pass.
    EXPECT_EQ(form->lessonState(), Parsed(want.state));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c().option1[i]->isChecked(), clicked.controls().option1[i]->isChecked()) << i;
        EXPECT_EQ(c().option1[i]->isVisible(), clicked.controls().option1[i]->isVisible()) << i;
        EXPECT_EQ(c().check1[i]->isChecked(), clicked.controls().check1[i]->isChecked()) << i;
        EXPECT_EQ(c().check1[i]->isVisible(), clicked.controls().check1[i]->isVisible()) << i;
    }
    EXPECT_EQ(c().hScroll1->value(), clicked.controls().hScroll1->value());
    EXPECT_EQ(c().hScroll1->isVisible(), clicked.controls().hScroll1->isVisible());
    EXPECT_EQ(c().command1->isVisible(), clicked.controls().command1->isVisible());
    EXPECT_EQ(c().text1->text(), clicked.controls().text1->text());
    EXPECT_EQ(testing::PictureDifference(form->surface().visiblePicture(),
                                         clicked.surface().visiblePicture()),
              "");
}

// Trails stand in the order O, A, B, dotted, so "O,B" is {true, false, true, false}. The names
// become test names, so they must be unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    States, StartStateTest,
    ::testing::Values(StartCase{"sixty_at_300",
                                "shape=60&step=300&trails=O,A,B",
                                3,
                                60,
                                300,
                                {true, true, true, false}},
                      StartCase{"semicircle_dotted_at_200",
                                "shape=180&step=200&trails=dotted",
                                0,
                                180,
                                200,
                                {false, false, false, true}},
                      StartCase{"dragged_37_at_360",
                                "shape=37&step=360&trails=O,B",
                                -1,
                                37,
                                360,
                                {true, false, true, false}},
                      StartCase{"ninety_in_setup", "shape=90", 2, 90, std::nullopt, {}},
                      StartCase{"dragged_150_decided_at_0", "shape=150&step=0", -1, 150, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartStateAtAZoomTest, AStateAfterAZoomKeptOutlastsTheFirstSizingAndNotTheNext) {
    // main sets the kept zoom before showing the window, which resizes it then.
    Form1 form;
    form.SetZoom(2.0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OpenState(Parsed("shape=60&step=300&trails=O"));
    // Runs the event loop for a while, so a sizing still queued from showing the window arrives
    // before the state is checked.
    QTest::qWait(50);
    EXPECT_EQ(form.lessonState(), Parsed("shape=60&step=300&trails=O"));
    EXPECT_EQ(form.controls().hScroll1->value(), 300);
    // A later resize returns to the initial screen; the ticks stay, as after any reset.
    form.resize(form.size() + QSize(40, 20));
    // No events are processed after the resize, so the reset must happen within resize() itself.
    // Shape and step are gone; only the O tick is left.
    EXPECT_EQ(form.lessonState(), Parsed("trails=O"));
    EXPECT_EQ(form.state().dragState, DragState::Idle);
}

}  // namespace
}  // namespace korvanto
