// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "support/CaseName.h"
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Drives the window with clicks, drags, keys, resizes and timers, then compares its state, its
// shown controls and single pixels of its picture. The base fixture decides a sector with Decide()
// and recognises the start screen with ExpectInitialScreen(); the derived fixtures add dragging,
// fast playback and raw key events. Tests that play a roll decide first, because the playback
// controls are hidden until then, and a reset or a resize must lead back to the same start screen.
// Picture coordinates put O at (2, 0), give the sector a radius of 2 and lay the ground at y = 0.
constexpr double kPi = std::numbers::pi;

class Form1Test : public testing::WindowFixture {
  protected:
    // Compares the two lists whole, so an extra control fails as surely as a missing one. Sorting
    // by address takes the order out of it, which lets callers append to their list freely.
    void ExpectVisibleExactly(std::vector<QWidget*> expected) {
        auto visible = VisibleControls();
        std::sort(visible.begin(), visible.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(visible, expected);
    }

    static std::vector<QWidget*> Listed(const std::set<QWidget*>& widgets) {
        return {widgets.begin(), widgets.end()};
    }

    std::vector<QWidget*> SetupModeControls() const {
        return Listed(testing::ShownByTable(c(), LessonMode::Setup));
    }

    // Without the option buttons: the selected one stays, as each test adds.
    std::vector<QWidget*> PlaybackControls() const {
        return Listed(testing::ShownByTable(c(), LessonMode::Decided));
    }

    // Also run after resets and resizes, so it checks nothing that depends on the window's size;
    // tests look at the view bounds themselves.
    void ExpectInitialScreen() {
        ExpectVisibleExactly(SetupModeControls());
        // The default figure starts at angle 0 just as preset 0 does, yet it must not show as a
        // chosen preset.
        for (OptionButton* option : c().option1) {
            EXPECT_FALSE(option->isChecked());
        }
        EXPECT_EQ(state().figure, DefaultFigure());
        EXPECT_EQ(state().startFigure, DefaultFigure());
        EXPECT_EQ(state().dragState, DragState::Idle);
        EXPECT_EQ(state().step, 0);
        EXPECT_EQ(c().hScroll1->value(), 0);
        EXPECT_EQ(c().text1->text(), "0");
        EXPECT_EQ(PictureAt(10, 5), qRgb(255, 255, 255)) << "white sky";
        EXPECT_EQ(PictureAt(10, -1), qRgb(74, 174, 129)) << "the ground";
        // With O at (2, 0) and radius 2, (2, 2) lies on the arc and (2, 1) inside it: together
        // they show an outline, not a filled sector.
        EXPECT_EQ(PictureAt(2, 2), qRgb(0, 0, 255)) << "top of the blue semicircle";
        EXPECT_EQ(PictureAt(2, 1), qRgb(255, 255, 255)) << "nothing else in the sector";
    }

    // A negative preset skips the option click and decides the figure as it stands. Drag tests
    // rely on this, since choosing an option would replace the dragged shape.
    void Decide(int preset) {
        if (preset >= 0) {
            Click(c().option1[preset]);
        }
        Click(c().command1);
    }
};

TEST_F(Form1Test, OpensOnTheInitialScreen) {
    EXPECT_EQ(form->windowTitle(), "Korvanto");
    EXPECT_EQ(form->size(), QSize(829, 412));
    ExpectInitialScreen();
    EXPECT_EQ(state().viewLeft, -1);
    EXPECT_EQ(state().viewRight, 15);
    // The view is 16 units wide, from -1 to 15, and its height keeps the same scale: 412 * 16 /
    // 829 is about 7.95 units, of which 80 % (about 6.36) lie above the ground.
    EXPECT_DOUBLE_EQ(state().viewTop, 412.0 * 16 / 829 * 0.8);
}

TEST_F(Form1Test, ControlsSitAtTheirPlacesWithTheirCaptions) {
    EXPECT_EQ(c().command1->geometry(), QRect(104, 40, 121, 33));
    EXPECT_EQ(c().command1->text(), "扇形の決定");
    EXPECT_EQ(c().command4->text(), "１回戻す");
    EXPECT_EQ(c().command5->text(), "１回転がす");
    EXPECT_EQ(c().label2->text(), QString::fromUtf8("スピード\u3000遅⇔速"));
    EXPECT_EQ(c().option1[1]->text(), QString::fromUtf8("中心角120\u00b0"));
    EXPECT_EQ(c().check1[0]->text(), "点Oの軌跡");
    EXPECT_EQ(c().label3->text().toStdString(), "点Ａはドラッグし、扇形を変形することができます。");
    EXPECT_EQ(c().hScroll1->geometry(), QRect(320, 40, 281, 33));
    // The hint lies wholly inside the band the playback controls cover.
    const QRect band(240, 40, 689 - 240, 33);
    EXPECT_TRUE(band.contains(c().label3->geometry())) << "hint at " << c().label3->x();
}

// The bar's value falls towards the right. An arrow click moves it by 10, so the right arrow takes
// 15 to 5 and two clicks on the left one take 5 to 25.
TEST_F(Form1Test, SpeedBarRunsFromThirtyAtTheLeftToZeroAtTheRight) {
    Decide(-1);
    QScrollBar* bar = c().hScroll2;
    EXPECT_EQ(bar->value(), 15);
    const int y = bar->height() / 2;
    testing::Click(bar, QPoint(bar->width() - 3, y));  // right arrow
    EXPECT_EQ(bar->value(), 5);
    testing::Click(bar, QPoint(2, y));  // left arrow
    testing::Click(bar, QPoint(2, y));
    EXPECT_EQ(bar->value(), 25);
}

struct PresetCase {
    int preset;  // -1: the untouched default
    // The units are mixed: startAngle is in degrees, centralAngle in radians. In each row
    // rollStartStep is startAngle + 90 and text2 is 180 - startAngle; preset 1 has 60, 150 and
    // "120", with 120 degrees being 2.094 radians.
    double startAngle, rollStartStep, centralAngle;
    const char* text2;
};

class DecideTest : public Form1Test, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(DecideTest, FreezesTheShapeAndShowsThePlaybackControls) {
    const PresetCase& p = GetParam();
    Decide(p.preset);
    // The doubles are compared exactly, so even reordering the arithmetic behind them can fail
    // this test in the last digit.
    EXPECT_EQ(state().startAngle, p.startAngle);
    EXPECT_EQ(state().rollStartStep, p.rollStartStep);
    EXPECT_EQ(state().centralAngle, p.centralAngle);
    EXPECT_EQ(c().text2->text(), p.text2);
    EXPECT_EQ(state().dragState, DragState::Decided);
    auto expected = PlaybackControls();
    if (p.preset >= 0) {
        expected.push_back(c().option1[p.preset]);
    }
    ExpectVisibleExactly(expected);
    EXPECT_EQ(c().hScroll1->value(), 0);
    EXPECT_EQ(state().step, 0) << "deciding renders no step";
    const double theta = state().startAngle * kPi / 180;
    // A point on the arc 0.1 radian past A, clear of the corner. For preset 1 it is 60 degrees
    // plus 0.1 radian, about (2.82, 1.82).
    const QPointF top = PixelOf(2 + 2 * std::cos(theta + 0.1), 2 * std::sin(theta + 0.1));
    EXPECT_EQ(form->surface().persistentLayer().pixel(top.toPoint()), qRgb(0, 0, 255))
        << "the decided sector is in the persistent layer";
}

// The first two rows expect the same numbers and differ only in whether an option button stays on
// screen.
INSTANTIATE_TEST_SUITE_P(Presets, DecideTest,
                         ::testing::Values(PresetCase{-1, 0, 90, kPi, "180"},
                                           PresetCase{0, 0, 90, 3.141592653589793, "180"},
                                           PresetCase{1, 60, 150, 2.0943951023931953, "120"},
                                           PresetCase{2, 90, 180, 1.5707963267948966, "90"},
                                           PresetCase{3, 120, 210, 1.0471975511965976, "60"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the minus sign of -1 cannot go into one.
                             return info.param.preset < 0
                                        ? std::string("untouched_default")
                                        : "preset_" + std::to_string(info.param.preset);
                         });

class DragTest : public Form1Test {
  protected:
    // Drags A around O from where it is to `degrees`, in moves small enough to keep hold of it.
    void DragAlongTo(double degrees) {
        // Starting from A's present angle lets one drag follow another. Even a half turn is cut
        // into moves of 0.9 degrees, about 0.03 units along the arc, far below the half unit at
        // which A is lost.
        const double from = std::atan2(state().figure.a.y, state().figure.a.x - 2) * 180 / kPi;
        PressAt(12, 4);  // anywhere: nearness counts only while moving
        const int moves = 200;
        for (int i = 1; i <= moves; ++i) {
            const double t = (from + (degrees - from) * i / moves) * kPi / 180;
            MoveTo(2 + 2 * std::cos(t), 2 * std::sin(t));
        }
    }

    double ThetaOfA() const {
        // Rounding removes the noise of the trip through atan2, so that whole degrees can be
        // compared with EXPECT_EQ.
        return std::round(std::atan2(state().figure.a.y, state().figure.a.x - 2) * 180 / kPi);
    }
};

TEST_F(DragTest, RoundsThePointersAngleDownToAWholeDegree) {
    // Each drag sets out from where the one before left A: 59.9 gives 59, then 120.4 gives 120,
    // then 0.5 gives 0.
    for (const auto& [pointer, theta] : {std::pair{59.9, 59.0}, {120.4, 120.0}, {0.5, 0.0}}) {
        DragAlongTo(pointer);
        EXPECT_EQ(ThetaOfA(), theta) << "pointer at " << pointer << " degrees";
        EXPECT_NEAR(std::hypot(state().figure.a.x - 2, state().figure.a.y), 2, 1e-12);
    }
    // The release point is far from A and must not matter: the angle decided below is still the 0
    // of the last drag.
    ReleaseAt(0, 0);
    EXPECT_EQ(state().dragState, DragState::Idle);
    Decide(-1);
    EXPECT_EQ(state().startAngle, 0);
}

TEST_F(DragTest, ADraggedShapeDeselectsThePresetAndDecidesWithNoOptionShown) {
    Click(c().option1[2]);
    ASSERT_TRUE(c().option1[2]->isChecked());
    DragAlongTo(58.5);
    ReleaseAt(0, 0);
    for (OptionButton* option : c().option1) {
        EXPECT_FALSE(option->isChecked());
    }
    Decide(-1);
    // 58.5 is rounded down to 58, and the trailing digits are floating-point residue that the
    // exact comparison includes. The text shows 180 - 58 = 122.
    EXPECT_EQ(state().startAngle, 58.00000000000001);
    EXPECT_EQ(c().text2->text(), "122");
    ExpectVisibleExactly(PlaybackControls());
}

TEST_F(DragTest, MovesAtOrBelowTheGroundOrAwayFromADoNothing) {
    DragAlongTo(45);
    const Figure before = state().figure;
    const Point a = before.a;
    MoveTo(a.x + 0.2, 0.0);          // on the ground line, near A
    MoveTo(a.x, -0.3);               // below it
    MoveTo(a.x + 0.6, a.y);          // too far from A
    // Each offset alone is below 0.5, but the distance is about 0.51, so the reach has to be
    // measured as a circle and not per axis.
    MoveTo(a.x + 0.36, a.y + 0.36);  // just beyond half a unit
    EXPECT_EQ(state().figure, before);
    // No new press comes first, so the ignored moves must have left the drag active. From 45
    // degrees this point lies at about 44.04, which rounds down to 44 and so changes the figure.
    MoveTo(a.x + 0.1, a.y + 0.05);  // back within reach: the drag resumes
    EXPECT_NE(state().figure, before);
}

TEST_F(DragTest, StraightAboveOGivesAQuarter) {
    DragAlongTo(91.5);
    // Here the pointer has the same x as O, where a slope y / (x - 2) would divide by zero. A
    // stands near 91 degrees beforehand, so the move is within reach and 90 proves that it was
    // taken.
    MoveTo(2, 2);
    EXPECT_EQ(ThetaOfA(), 90);
    EXPECT_EQ(state().figure.a.x, 2 + 2 * std::cos(kPi * (90.0 / 180)));
}

TEST_F(DragTest, AfterDecidingTheMouseChangesNothing) {
    Decide(1);
    const Figure before = state().figure;
    PressAt(12, 4);
    // Only about 0.14 from A, well within reach, so it is the Decided state alone that must stop
    // this move.
    MoveTo(before.a.x + 0.1, before.a.y + 0.1);
    ReleaseAt(0, 0);
    EXPECT_EQ(state().figure, before);
    EXPECT_EQ(state().dragState, DragState::Decided);
}

TEST_F(DragTest, PressesOnControlsStartNoDrag) {
    // Qt passes a mouse press that a widget ignores on to its parent, so a press on a label could
    // otherwise start a drag in the window.
    QTest::mousePress(c().label1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(state().dragState, DragState::Idle);
    QTest::mouseRelease(c().label1, Qt::LeftButton, {}, QPoint(5, 5));
}

class PlaybackTest : public Form1Test {
  protected:
    void Fastest() { c().hScroll2->setValue(0); }
};

TEST_F(PlaybackTest, ButtonsAtTheFastestSpeedEndOnThePhaseBounds) {
    Decide(2);  // 90 degrees
    Fastest();
    // Each press of command5 or command4 runs to the next or previous bound; 180 is this preset's
    // rollStartStep. The last entry starts from 0 and covers the whole range in one run.
    const std::vector<std::pair<QPushButton*, int>> presses{
        {c().command5, 90},  {c().command5, 180}, {c().command5, 270},
        {c().command5, 360}, {c().command4, 270}, {c().command4, 180},
        {c().command4, 90},  {c().command4, 0},   {c().command2, 360}};
    for (const auto& [button, bound] : presses) {
        Click(button);
        EXPECT_EQ(c().hScroll1->value(), bound) << button->text().toStdString();
        EXPECT_EQ(c().text1->text(), QString::number(bound));
    }
    // The bar stands at 360 while step is expected to be 1, so the two cannot stand in for each
    // other after a full run.
    EXPECT_EQ(state().step, 1);
}

TEST_F(PlaybackTest, EveryFrameReachesTheScreenAtTheFastestSpeed) {
    Decide(3);
    Fastest();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds 1 for a paint event and 0 for another; returning false lets the event go on to
            // the window.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    form->installEventFilter(&counter);
    Click(c().command2);
    form->removeEventFilter(&counter);
    // Qt merges pending update() requests into one paint, so a loop that merely asked for updates
    // would fall short of its 360 steps. Extra paints are allowed.
    EXPECT_GE(counter.paints, 360);
}

TEST_F(PlaybackTest, StepBarChangesRenderAtOnce) {
    Decide(1);
    QSignalSpy changes(c().hScroll1, &QScrollBar::valueChanged);
    c().hScroll1->setValue(200);
    EXPECT_EQ(state().step, 200);
    EXPECT_EQ(c().text1->text(), "200");
    // A step is drawn on the visible picture only; were it drawn into the persistent layer too,
    // the images would match.
    EXPECT_NE(form->surface().visiblePicture(), form->surface().persistentLayer());
    c().hScroll1->setValue(200);
    // Setting the value the bar already has emits no valueChanged, so the two calls count once.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(PlaybackTest, ResetAfterPlayingKeepsTheTrailBoxesAndTheSpeed) {
    Decide(1);
    Click(c().check1[1]);
    Click(c().check1[3]);
    c().hScroll2->setValue(0);
    Click(c().command5);
    Click(c().command5);
    // Two presses stop at 150, preset 1's rollStartStep, so the reset below starts from the middle
    // of the range.
    ASSERT_EQ(c().hScroll1->value(), 150);
    Click(c().command3);
    ExpectInitialScreen();
    Decide(-1);
    EXPECT_TRUE(c().check1[1]->isChecked());
    EXPECT_TRUE(c().check1[3]->isChecked());
    EXPECT_FALSE(c().check1[0]->isChecked());
    EXPECT_EQ(c().hScroll2->value(), 0);
}

TEST_F(PlaybackTest, AResizeReturnsToTheInitialScreenFittedToTheNewSize) {
    Decide(2);
    c().hScroll1->setValue(120);
    form->resize(900, 900);
    ExpectInitialScreen();
    EXPECT_EQ(state().viewRight, 15);
    // A square window makes the view 16 units high as well: 12.8 above the ground and 3.2 below
    // it.
    EXPECT_DOUBLE_EQ(state().viewTop, 16.0 * 0.8);
    EXPECT_DOUBLE_EQ(state().viewBottom, 16.0 * -0.2);
}

TEST_F(PlaybackTest, AResizeToNothingWaitsForAUsableSize) {
    Decide(2);
    // The minimum size keeps resize() from it, but a platform may still report an empty area.
    form->setMinimumSize(0, 0);
    // With no width, the scale 16 / width has no finite value; the next usable size must still
    // bring up the full start screen.
    form->resize(0, 0);
    form->resize(829, 412);
    ExpectInitialScreen();
}

TEST_F(PlaybackTest, AResetDuringPlaybackStopsTheRoll) {
    Decide(2);
    c().hScroll2->setValue(30);
    // Set before the click, because Click() returns only when the roll is over. The timer fires
    // inside the playback's own event handling, and the slow speed keeps the roll going until
    // then.
    QTimer::singleShot(60, form.get(), [this] { Click(c().command3); });
    Click(c().command2);
    EXPECT_FALSE(form->isPlaying());
    ExpectInitialScreen();
}

TEST_F(PlaybackTest, ClosingDuringPlaybackEndsTheLoopsThenCloses) {
    Decide(2);
    c().hScroll2->setValue(30);
    // Starts a second playback while the first is still running, so that close() at 120 ms has to
    // end both before the outer Click() can return.
    QTimer::singleShot(40, form.get(), [this] { Click(c().command4); });
    QTimer::singleShot(120, form.get(), [this] { form->close(); });
    Click(c().command5);
    EXPECT_FALSE(form->isPlaying());
    EXPECT_FALSE(form->isVisible());
}

// Keys reach the window from the platform whether it is active or not (X11 without a window
// manager): no control hidden by a reset or by deciding may still take them.
struct HiddenFocusCase {
    const char* name;
    int key;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const HiddenFocusCase& c, std::ostream* out) { *out << c.name; }
};

class HiddenFocusTest : public Form1Test, public ::testing::WithParamInterface<HiddenFocusCase> {
  protected:
    void SendKey(int key) {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        // Goes in at the window handle, not at a chosen widget, so Qt itself picks the receiver
        // from the window's focus widget. That choice is what these tests examine.
        qt_handleKeyEvent(form->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, text);
        qt_handleKeyEvent(form->windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, text);
    }
};

TEST_P(HiddenFocusTest, AResetWhileTheWindowIsInactiveLeavesNoHiddenControlWithTheKeys) {
    Decide(1);
    c().hScroll2->setValue(0);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    for (QWidget* focused :
         {static_cast<QWidget*>(c().hScroll1), static_cast<QWidget*>(c().command5),
          static_cast<QWidget*>(c().command2), static_cast<QWidget*>(c().check1[1])}) {
        focused->setFocus();
        ASSERT_EQ(form->focusWidget(), focused);
        // The resize is the reset under test; growing by 10 on each pass makes sure the size
        // really changes.
        form->resize(form->width() + 10, form->height());
        SendKey(GetParam().key);
        ExpectInitialScreen();
        // ExpectInitialScreen() does not look at the trail boxes, so a Space that toggled the
        // hidden one would show only here.
        EXPECT_FALSE(c().check1[1]->isChecked()) << GetParam().name;
        Decide(1);
    }
}

TEST_P(HiddenFocusTest, DecidingWhileTheWindowIsInactiveLeavesNoHiddenControlWithTheKeys) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Click(c().option1[2]);
    Click(c().command1);  // takes the focus as it is clicked, and hides
    // 200 lies inside the bar's range, so a key that reached the bar would move it and show in the
    // text below.
    c().hScroll1->setValue(200);
    SendKey(GetParam().key);
    // An arrow key landing on the option buttons could select another preset; preset 3, for one,
    // would start at 120.
    EXPECT_EQ(state().startAngle, 90) << GetParam().name;
    EXPECT_EQ(c().text1->text(), "200") << GetParam().name;
    auto expected = PlaybackControls();
    expected.push_back(c().option1[2]);
    ExpectVisibleExactly(expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, HiddenFocusTest,
                         ::testing::Values(HiddenFocusCase{"space", Qt::Key_Space},
                                           HiddenFocusCase{"page down", Qt::Key_PageDown},
                                           HiddenFocusCase{"right", Qt::Key_Right},
                                           HiddenFocusCase{"down", Qt::Key_Down},
                                           HiddenFocusCase{"end", Qt::Key_End}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace korvanto
