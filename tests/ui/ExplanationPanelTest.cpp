// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "support/CaseName.h"
#include "support/WindowFixture.h"
#include "ui/picture/PictureMenu.h"
#include "ui/settings/QtText.h"
#include "ui/window/ExplanationPanel.h"
#include "ui/window/GoToStepDialog.h"

namespace korvanto {
namespace {

Language English() {
    return *Language::OfCode("en");
}

// The helpers that drive a window take it as a parameter, so that a test can put the fixture's
// window and a second one through different routes and compare the pictures they end with.
class ExplanationPanelTest : public testing::WindowFixture {
  protected:
    ExplanationPanel* Panel() const { return form->explanationPanel(); }

    // With the speed bar at its fast end: no waits, a roll runs through at once.
    static void Decide(Form1& window, int preset) {
        // `preset` is the index of the option button: 0 the semicircle, 1, 2 and 3 the arcs of
        // 120, 90 and 60 degrees. It must be chosen before command1 decides the figure.
        testing::Click(window.controls().option1[static_cast<std::size_t>(preset)]);
        testing::Click(window.controls().command1);
        window.controls().hScroll2->setValue(0);
    }

    static void Key(Form1& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window, static_cast<Qt::Key>(key), modifiers);
    }

    // The lines of the panel that give a total, in their order: O's path, then the area.
    QStringList Totals() const {
        // The label is looked up in the default language and matched by its first two characters,
        // so that one prefix finds every kind of total. Call this before a test switches the
        // window to another language.
        QStringList totals;
        for (const QString& line : Panel()->text().split(QLatin1Char('\n'))) {
            if (line.startsWith(QtText(Language::Default(), TextId::ExplainTotal).left(2))) {
                totals << line;
            }
        }
        return totals;
    }

    // A second window beside the fixture's, shown and driven the same way.
    static std::unique_ptr<Form1> AnotherWindow() {
        // EXPECT, because a fatal assertion cannot leave a function that returns a value.
        auto other = std::make_unique<Form1>();
        other->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(other.get()));
        return other;
    }

    // The steps the bar shows while `act` runs.
    static std::vector<int> FramesOf(Form1& window, const std::function<void()>& act) {
        // The bar signals only changes of its value, so the step it starts on is not in the list:
        // a roll from 0 to 90 gives 1 to 90. The connection holds a reference to the local list
        // and has to be cut before the function returns.
        std::vector<int> frames;
        const QMetaObject::Connection watch =
            QObject::connect(window.controls().hScroll1, &QScrollBar::valueChanged,
                             [&frames](int value) { frames.push_back(value); });
        act();
        QObject::disconnect(watch);
        return frames;
    }

    // Runs `answer` on the dialog that `open` shows, once it is up.
    static void Answering(const std::function<void()>& open,
                          const std::function<void(QWidget*)>& answer) {
        // A modal dialog keeps `open` from returning, so the answer is queued first and runs in
        // the dialog's own event loop. `answer` has to close the dialog, or `open` never comes
        // back. The fatal assertion leaves only the lambda; the flag lets the outer function see
        // whether a dialog was met.
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << "no dialog came up";
            answered = true;
            answer(dialog);
        });
        open();
        EXPECT_TRUE(answered);
    }

    // Replaces whatever the entry holds and presses Return. A refused entry leaves the dialog
    // open, so this can be called again on the same one.
    static void Type(QWidget* dialog, const QString& text) {
        auto* steps = qobject_cast<GoToStepDialog*>(dialog);
        ASSERT_NE(steps, nullptr);
        steps->entry()->selectAll();
        QTest::keyClicks(steps->entry(), text);
        QTest::keyClick(steps->entry(), Qt::Key_Return);
    }
};

struct TotalsCase {
    const char* name;
    int preset;
    // Two quarter turns of radius 2 give π each, and the rolling arc adds its own length: for 60
    // degrees π + 2π × 2 × 60/360 + π = 8π/3, for the semicircle π + 2π + π = 4π.
    const char* path;  // O's, exactly
    // Two quarter circles of radius 2, π each, and the strip swept while the arc rolls, 2 times
    // its length: for 60 degrees 2π + 2 × 2π/3 = 10π/3.
    const char* area;
};

class ExplanationTotalsTest : public ExplanationPanelTest,
                              public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(ExplanationTotalsTest, RolledToTheEndThePanelGivesOsPathAndTheAreaAndNoTotalBefore) {
    // Opened before anything is decided, so the same open panel has to follow the lesson from "not
    // decided" through step 0 to the end.
    Key(*form, Qt::Key_F2);
    ASSERT_TRUE(form->explanationShown());
    EXPECT_TRUE(Panel()->text().contains(QtText(Language::Default(), TextId::ExplainNotDecided)));
    Decide(*form, GetParam().preset);
    EXPECT_TRUE(Panel()->text().contains("ステップ 0 / 360"));
    EXPECT_TRUE(Totals().isEmpty()) << Panel()->text().toStdString();
    // With the speed bar at 0 the whole roll runs inside this click, so the bar can be checked on
    // the next line.
    testing::Click(c().command2);
    ASSERT_EQ(c().hScroll1->value(), 360);
    const QStringList totals = Totals();
    ASSERT_EQ(totals.size(), 4) << Panel()->text().toStdString();  // O's, the area, A's, B's
    // The equals sign and the ≒ around the value pin the whole result: a total of 28π/3 would not
    // pass for 8π/3.
    EXPECT_TRUE(totals[0].contains(QString("= %1 ≒").arg(QString::fromUtf8(GetParam().path))))
        << totals[0].toStdString();
    EXPECT_TRUE(totals[1].contains(QString("= %1 ≒").arg(QString::fromUtf8(GetParam().area))))
        << totals[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Presets, ExplanationTotalsTest,
                         ::testing::Values(TotalsCase{"60 degrees", 3, "8π/3", "10π/3"},
                                           TotalsCase{"90 degrees", 2, "3π", "4π"},
                                           TotalsCase{"120 degrees", 1, "10π/3", "14π/3"},
                                           TotalsCase{"semicircle", 0, "4π", "6π"}),
                         testing::ByCaseName());

TEST_F(ExplanationPanelTest, OpenedAndClosedFromTheMenuBesideThePictureAndTheLessonStaysWhereItIs) {
    Decide(*form, 3);
    c().check1[0]->click();
    // At step 240 the 60 degree arc is rolling on the line, the stage in which O's guide line is
    // shown.
    c().hScroll1->setValue(240);
    // A copy with pixels of its own, which later painting on the surface cannot change.
    const QImage before = form->surface().visiblePicture().copy();
    QAction* entry = form->pictureMenu()->explanationAction();
    ASSERT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());

    entry->trigger();
    QTest::qWait(50);  // the platform's answer to the window's growth
    ASSERT_TRUE(form->explanationShown());
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(form->size(), QSize(829 + 320, 412)) << "grown by the panel, 320 wide at 100%";
    EXPECT_EQ(form->zoom(), 1.0);
    // The panel starts at 829, where the window ended before, and takes its full height of 412;
    // the lesson's own area keeps its size.
    EXPECT_EQ(Panel()->geometry(), QRect(829, 0, 320, 412));
    EXPECT_EQ(state().dragState, DragState::Decided);
    EXPECT_EQ(c().text1->text(), "240");
    // The guide line is up at this moment, as checked below, so equal pixels also mean that it is
    // not painted into the surface's picture.
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), before), 0);
    EXPECT_TRUE(Panel()->text().contains("ステップ 240 / 360"));
    EXPECT_TRUE(Panel()->text().contains("第3段階：弧が直線上を転がる"));
    EXPECT_TRUE(form->guideOverlay().shown()) << "O's line while the arc rolls";

    // Opened from the menu and closed by the key: both ways have to keep the menu entry's check
    // mark in step with the panel.
    Key(*form, Qt::Key_F2);
    QTest::qWait(50);
    EXPECT_FALSE(form->explanationShown());
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(form->guideOverlay().shown());
    EXPECT_EQ(form->size(), QSize(829, 412));
    EXPECT_EQ(c().text1->text(), "240");
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), before), 0);
}

TEST_F(ExplanationPanelTest, OpenedAndClosedInTheMiddleOfARollTheRollGoesOn) {
    Decide(*form, 2);
    // Has to follow Decide, which sets the bar to 0: without waits in the roll the timer below
    // would have no chance to fire.
    c().hScroll2->setValue(10);
    int toggles = 0;
    // Inside the waits of the roll, as a presenter presses F2 while it plays.
    QTimer toggle;
    QObject::connect(&toggle, &QTimer::timeout, [&] {
        if (form->isPlaying() && toggles < 2) {
            // Counted before the key is sent, so that a timeout arriving while the key is handled
            // already sees the new count. The first press opens the panel, the second closes it.
            ++toggles;
            Key(*form, Qt::Key_F2);
        }
    });
    toggle.start(100);
    // The click returns only when the phase has been played, so both key presses happen inside it.
    const std::vector<int> frames = FramesOf(*form, [&] { testing::Click(c().command5); });
    toggle.stop();
    ASSERT_EQ(toggles, 2) << "the roll ended before the panel opened and closed";
    // For the 90 degree arc the first phase is 90 steps long. A reset on the way would show up as
    // an extra 0 or a repeated step.
    std::vector<int> expected;
    for (int step = 1; step <= 90; ++step) {
        expected.push_back(step);
    }
    EXPECT_EQ(frames, expected) << "no reset: every frame of the phase, and only those";
    EXPECT_EQ(state().dragState, DragState::Decided);
    EXPECT_EQ(form->size(), QSize(829, 412));

    // The same picture as a window that was never opened beside a panel.
    auto other = AnotherWindow();
    Decide(*other, 2);
    // Set directly and not rolled: the picture has to depend on the step alone, not on how it was
    // reached.
    other->controls().hScroll1->setValue(90);
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), other->surface().visiblePicture()),
              0);
}

TEST_F(ExplanationPanelTest, NoControlAndNothingOfThePictureLiesUnderThePanel) {
    // Pressed once, before the loop: a second F2 would close the panel for the decided round.
    Key(*form, Qt::Key_F2);
    // Both rounds are needed because the controls on show differ before and after deciding.
    for (const bool decided : {false, true}) {
        if (decided) {
            Decide(*form, 0);
            c().hScroll1->setValue(300);
        }
        QTest::qWait(20);
        const QRect panel = Panel()->geometry();
        // The picture's right edge may be fractional, so the panel must start at the next whole
        // pixel or later. The small subtraction keeps rounding noise from costing a pixel:
        // 829.0000001 gives 829, not 830.
        EXPECT_GE(panel.left(), std::ceil(form->pictureRect().right() - 1e-6));
        for (QWidget* w : VisibleControls()) {
            // The panel is itself a direct child of the form and would otherwise be found to
            // overlap itself.
            if (w != Panel()) {
                EXPECT_FALSE(w->geometry().intersects(panel)) << w->objectName().toStdString();
            }
        }
        // What the screen shows there is the panel, and nothing painted over it.
        const QImage window = form->grab(panel).toImage();
        // Painted without the window around it, so anything else drawn in that rectangle of the
        // window makes the two differ.
        const QImage alone = Panel()->grab().toImage();
        EXPECT_EQ(DifferingPixels(window, alone), 0);
    }
}

TEST_F(ExplanationPanelTest, TheWholeWorkingAtOnceAndThePanelInTheWindowsLanguage) {
    Decide(*form, 3);
    Key(*form, Qt::Key_F2);
    // Still at step 0, so the fourth stage is not written out until the button asks for the whole
    // working.
    EXPECT_FALSE(Panel()->text().contains("第4段階（中心B"));
    Panel()->wholeWorking()->click();
    EXPECT_TRUE(
        Panel()->text().contains("第4段階（中心B、半径2、中心角90°の弧）：2π × 2 × 90/360 = π"))
        << Panel()->text().toStdString();
    // The same four totals as at the end of a roll, here without one. Counted before the language
    // changes, since Totals() looks for the default language's label.
    EXPECT_EQ(Totals().size(), 4);

    form->setLanguage(English());
    EXPECT_TRUE(Panel()->text().startsWith("Explanation\nStep 0 / 360\n"))
        << Panel()->text().toStdString();
    // The whole working stays on show through the change of language. 8π/3 is 8.3776, given to
    // three places.
    EXPECT_TRUE(Panel()->text().contains("Total: π + 2π/3 + π = 8π/3 ≈ 8.378"));
    EXPECT_EQ(Panel()->wholeWorking()->text(), "Show the whole working");
    // Read by screen readers as it is shown.
    ASSERT_FALSE(Panel()->readoutLines().empty());
    QAccessibleInterface* step = QAccessible::queryAccessibleInterface(Panel()->readoutLines()[0]);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->text(QAccessible::Name), "Step 0 / 360");
}

TEST_F(ExplanationPanelTest, GoingToStep300IsADragOfTheBarTo300) {
    Decide(*form, 3);
    // The key press returns only after the dialog has closed, so the checks below see the step
    // already taken.
    Answering([&] { Key(*form, Qt::Key_G, Qt::ControlModifier); },
              [&](QWidget* dialog) { Type(dialog, "300"); });
    EXPECT_EQ(c().hScroll1->value(), 300);
    EXPECT_EQ(c().text1->text(), "300");

    auto other = AnotherWindow();
    Decide(*other, 3);
    // The bar's value on the thumb's release, as a drag ends.
    other->controls().hScroll1->setValue(300);
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), other->surface().visiblePicture()),
              0);
}

TEST_F(ExplanationPanelTest, WhatIsNotAStepIsRefusedInTheDialogAndBeforeDecidingThereIsNoStep) {
    // Nothing is decided yet, so the command answers with a message box in place of the entry
    // dialog; it is accepted to let GoToStep return.
    Answering([&] { form->GoToStep(); },
              [&](QWidget* box) {
                  auto* message = qobject_cast<QMessageBox*>(box);
                  ASSERT_NE(message, nullptr);
                  EXPECT_EQ(message->text(),
                            QtText(Language::Default(), TextId::GoToStepNotDecided));
                  message->accept();
              });
    Decide(*form, 1);
    c().hScroll1->setValue(42);
    Answering(
        [&] { form->pictureMenu()->goToStepAction()->trigger(); },
        [&](QWidget* dialog) {
            auto* steps = qobject_cast<GoToStepDialog*>(dialog);
            ASSERT_NE(steps, nullptr);
            // The entry opens with the step the bar stands on.
            EXPECT_EQ(steps->entry()->text(), "42");
            // Steps run from 0 to 360, so 361 and -1 are the nearest values outside, and 12.5
            // counts as no number because a step is whole. All four go through one dialog, which a
            // refusal must leave open.
            for (const auto& [typed, problem] : {std::pair{"abc", TextId::GoToStepNotANumber},
                                                 std::pair{"12.5", TextId::GoToStepNotANumber},
                                                 std::pair{"361", TextId::GoToStepOutOfRange},
                                                 std::pair{"-1", TextId::GoToStepOutOfRange}}) {
                Type(dialog, typed);
                EXPECT_TRUE(steps->isVisible()) << typed;
                EXPECT_EQ(steps->problem()->text(), QtText(Language::Default(), problem));
            }
            // With eight characters the largest number that can be typed is 99999999, which fits a
            // 32-bit int.
            EXPECT_EQ(steps->entry()->maxLength(), 8);
            // The dialog is still open after the refusals; Escape ends it without moving the bar.
            QTest::keyClick(steps->entry(), Qt::Key_Escape);
        });
    EXPECT_EQ(c().hScroll1->value(), 42) << "cancelled";
}

TEST_F(ExplanationPanelTest, PageDownAndPageUpAreTheRollButtonsAndNothingWhereTheyAreHidden) {
    const QImage initial = form->surface().visiblePicture().copy();
    // command3 is on show in every mode, so it can hold the focus before deciding, while the roll
    // buttons are hidden.
    c().command3->setFocus();
    EXPECT_TRUE(FramesOf(*form, [&] { Key(*form, Qt::Key_PageDown); }).empty());
    EXPECT_TRUE(FramesOf(*form, [&] { Key(*form, Qt::Key_PageUp); }).empty());
    EXPECT_EQ(state().dragState, DragState::Idle);
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), initial), 0);

    auto other = AnotherWindow();
    Decide(*form, 3);
    Decide(*other, 3);
    // The keys go to the active window.
    form->activateWindow();
    // Showing the second window may have taken the activation from this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // From the bar, whose page step they no longer are.
    c().hScroll1->setFocus();
    const std::vector<int> byKey = FramesOf(*form, [&] { Key(*form, Qt::Key_PageDown); });
    const std::vector<int> byClick =
        FramesOf(*other, [&] { testing::Click(other->controls().command5); });
    // The first phase of the 60 degree arc has 120 steps. The fixed count also keeps two empty
    // lists from passing as equal.
    ASSERT_EQ(byKey.size(), 120u);
    EXPECT_EQ(byKey, byClick);
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), other->surface().visiblePicture()),
              0);
    const std::vector<int> back = FramesOf(*form, [&] { Key(*form, Qt::Key_PageUp); });
    // The other window stands at step 120 too, after its own click, so both roll back over the
    // same steps.
    EXPECT_EQ(back, FramesOf(*other, [&] { testing::Click(other->controls().command4); }));
    EXPECT_EQ(back.back(), 0);
}

}  // namespace
}  // namespace korvanto
