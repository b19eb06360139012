// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "lesson/LessonSession.h"
#include "recording/RecordingSurface.h"
#include "support/DecidedShape.h"
#include "support/FakeControls.h"
#include "support/FakeEventPump.h"

namespace korvanto {
namespace {

using testing::DecidedShape;
using testing::FakeControls;

// The controls each mode shows besides the ones always shown, as the learner sees them.
const std::set<Control> kSetupShows{Control::Command1, Control::Option1_0, Control::Option1_1,
                                    Control::Option1_2, Control::Option1_3};
// No preset button is listed, because which one stays depends on the selection. Tests that decide
// with a preset add its button themselves.
const std::set<Control> kDecidedShows{
    Control::Command2, Control::Command4, Control::Command5, Control::HScroll1, Control::HScroll2,
    Control::Label2,   Control::Check1_0, Control::Check1_1, Control::Check1_2, Control::Check1_3};

// Collects what the fake toolkit ends up showing. Comparing whole sets also catches a control left
// visible by mistake, which checking just the expected ones would miss.
std::set<Control> Visible(const FakeControls& controls) {
    std::set<Control> visible;
    for (const Control control : kAllControls) {
        if (controls.isVisible(control)) {
            visible.insert(control);
        }
    }
    return visible;
}

TEST(ModeTableTest, SetupShowsTheDecideButtonAndEveryPresetWhateverIsSelected) {
    for (const Control control : kAllControls) {
        // The selection must make no difference while setting up, so both values are tried against
        // the same expectation.
        for (const bool selected : {false, true}) {
            EXPECT_EQ(LessonSession::Shows(LessonMode::Setup, control, selected),
                      kSetupShows.contains(control))
                << static_cast<int>(control) << (selected ? " selected" : "");
        }
    }
}

TEST(ModeTableTest, DecidedShowsThePlaybackControlsAndOnlyTheSelectedPreset) {
    for (const Control control : kAllControls) {
        // A non-negative index marks a preset button. These are the controls for which the
        // selected flag matters in this mode; for the rest both calls must agree with the set
        // above.
        const bool option = OptionIndex(control) >= 0;
        EXPECT_EQ(LessonSession::Shows(LessonMode::Decided, control, false),
                  kDecidedShows.contains(control))
            << static_cast<int>(control);
        EXPECT_EQ(LessonSession::Shows(LessonMode::Decided, control, true),
                  kDecidedShows.contains(control) || option)
            << static_cast<int>(control);
    }
}

// The order in which the session sets the controls, which decides where the focus goes.
class OrderedControls : public FakeControls {
  public:
    // Every change in the order it was made, including one that sets a control to the state it
    // already had. Tests clear it just before the action they look at.
    std::vector<std::pair<Control, bool>> changes;
    void setControlVisible(Control control, bool shown) override {
        FakeControls::setControlVisible(control, shown);
        changes.emplace_back(control, shown);
    }
};

// A session wired to fakes. Members are constructed in the order of declaration and destroyed in
// reverse, so the session must stay last: it is built from references to the three objects above
// it.
class SessionTest : public ::testing::Test {
  protected:
    // Reports the window as created and then as shown, with no size in between, which is enough to
    // bring up the initial screen.
    void Start() {
        session.WindowCreated();
        session.WindowShown();
    }

    RecordingSurface surface;
    OrderedControls controls;
    testing::FakeEventPump pump;
    LessonSession session{surface, controls, pump};
};

TEST_F(SessionTest, StartsInSetupModeWithNoPresetSelected) {
    // Begin from a wrong state, with a preset selected and every control visible, so that the
    // checks below prove the session sets these itself and does not just inherit the fake's
    // defaults.
    controls.options[1] = true;
    controls.visible.fill(true);
    Start();
    EXPECT_EQ(session.mode(), LessonMode::Setup);
    EXPECT_EQ(Visible(controls), kSetupShows);
    EXPECT_EQ(controls.options, (std::array<bool, 4>{}));
    EXPECT_EQ(controls.stepBar, 0);
    EXPECT_EQ(controls.text1, "0");
    EXPECT_EQ(session.state().figure, DefaultFigure());
    EXPECT_EQ(session.state().dragState, DragState::Idle);
}

TEST_F(SessionTest, DecidingShowsThePlaybackControlsAndHidesTheDecideButtonLast) {
    Start();
    // The button is marked as selected before the session is told, the order in which a toolkit
    // reports a click.
    controls.options[2] = true;
    session.OptionSelected(2);
    // Drops the changes made by starting and selecting, so that the last entry belongs to Decide.
    controls.changes.clear();
    session.Decide();
    EXPECT_EQ(session.mode(), LessonMode::Decided);
    std::set<Control> expected = kDecidedShows;
    expected.insert(Control::Option1_2);
    EXPECT_EQ(Visible(controls), expected);
    EXPECT_EQ(controls.text2, "90");
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing
    // changed.
    ASSERT_FALSE(controls.changes.empty());
    EXPECT_EQ(controls.changes.back(), (std::pair{Control::Command1, false}))
        << "the focus moves from the decide button to a shown playback control";
}

TEST_F(SessionTest, OnlyFramesArePresentedAtOnce) {
    Start();
    session.Decide();
    EXPECT_EQ(controls.immediatePresents, 0)
        << "activating, selecting and deciding wait for the paint";
    // Earlier actions may have asked for a paint already, so the count is compared with its value
    // here. The immediate count was just checked to be 0 and can be compared directly.
    const int before = controls.presents;
    session.StepBarMoved(120);
    EXPECT_EQ(controls.presents, before + 1);
    EXPECT_EQ(controls.immediatePresents, 1);
    EXPECT_EQ(session.state().step, 120);
}

TEST(SessionResetTest, AResetAfterPlayingRendersStepZeroOnceAndReturnsToSetup) {
    DecidedShape shape(60);
    shape.ShowStep(200);
    shape.session.TrailBoxSet(TrailBox::O, true);
    shape.session.TrailBoxSet(TrailBox::B, true);
    shape.Reset();
    // One frame, for step 0: returning the bar to 0 must not render the same step a second time.
    EXPECT_EQ(shape.controls.framesShown, (std::vector<int>{0}));
    EXPECT_EQ(shape.session.mode(), LessonMode::Setup);
    EXPECT_EQ(Visible(shape.controls), kSetupShows);
    EXPECT_EQ(shape.state().step, 0);
    EXPECT_EQ(shape.state().startFigure, DefaultFigure());
    // The trail boxes belong to the learner and survive the reset, although the shape, the step
    // and the mode do not. Entries 0 and 2 are the O and B boxes set above.
    EXPECT_EQ(shape.controls.checked, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(shape.session.trailChecked(TrailBox::O));
    EXPECT_FALSE(shape.session.trailChecked(TrailBox::A));
}

TEST(SessionResetTest, AResetWithTheBarAtZeroRendersNothing) {
    DecidedShape shape(60);
    // Forgets what deciding the shape drew, so that the single arc counted below comes from the
    // reset.
    shape.surface.forget();
    shape.Reset();
    EXPECT_EQ(shape.surface.callsOf(SurfaceCall::Op::DrawArc).size(), 1u)
        << "only the activate step's default figure";
}

// What a front end reports about its window, and how often the ground is drawn for it: the
// activate step runs once, a reset counting as the first, and every usable size resets.
enum class Seen { Created, Shown, Sized, SizedEmpty, SizedAgain };

// A sequence of window reports and the number of times the ground must have been drawn by its end.
struct LifecycleCase {
    const char* name;
    std::vector<Seen> seen;
    std::size_t groundsDrawn;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, DrawsTheInitialScreenOncePerResetOrFirstShowing) {
    RecordingSurface surface;
    FakeControls controls;
    testing::FakeEventPump pump;
    LessonSession session(surface, controls, pump);
    for (const Seen seen : GetParam().seen) {
        switch (seen) {
            case Seen::Created:
                session.WindowCreated();
                break;
            case Seen::Shown:
                session.WindowShown();
                break;
            case Seen::Sized:
                session.ClientAreaSized(829, 412);
                break;
            case Seen::SizedEmpty:
                session.ClientAreaSized(829, 0);
                break;
            case Seen::SizedAgain:
                session.ClientAreaSized(1000, 500);
                break;
        }
    }
    // The ground is the one filled box of the initial screen, so counting FillBox calls counts how
    // often that screen was drawn.
    EXPECT_EQ(surface.callsOf(SurfaceCall::Op::FillBox).size(), GetParam().groundsDrawn);
}

// Each usable size draws once and a later showing adds nothing: Sized, Shown, SizedAgain, Sized
// gives 3. A showing draws by itself if no size came before it, so Shown then Sized gives 2. An
// area of height 0 draws nothing and also holds back the showing after it, until a usable size
// arrives.
INSTANTIATE_TEST_SUITE_P(
    Observations, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"SizedThenShown", {Seen::Created, Seen::Sized, Seen::Shown}, 1},
        LifecycleCase{"ShownWithoutASize", {Seen::Created, Seen::Shown}, 1},
        LifecycleCase{"ShownAgainWhenTheFocusReturns",
                      {Seen::Created, Seen::Sized, Seen::Shown, Seen::Shown, Seen::Shown},
                      1},
        LifecycleCase{"ShownThenSized", {Seen::Created, Seen::Shown, Seen::Sized}, 2},
        LifecycleCase{"EveryUsableSizeResets",
                      {Seen::Created, Seen::Sized, Seen::Shown, Seen::SizedAgain, Seen::Sized},
                      3},
        LifecycleCase{
            "ShownWhileEmptyWaitsForASize", {Seen::Created, Seen::SizedEmpty, Seen::Shown}, 0},
        LifecycleCase{"AnEmptyAreaThenAUsableOne",
                      {Seen::Created, Seen::SizedEmpty, Seen::Shown, Seen::Sized, Seen::Shown},
                      1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleEmptyAreaTest, AnEmptyAreaKeepsTheLessonWhereItIs) {
    DecidedShape shape(60);
    shape.ShowStep(200);
    // An empty area must not count as a resize, or the learner would lose the lesson at step 200.
    // The usable size that follows does reset it.
    shape.session.ClientAreaSized(0, 0);
    EXPECT_EQ(shape.session.mode(), LessonMode::Decided);
    EXPECT_EQ(shape.state().step, 200);
    shape.session.ClientAreaSized(829, 412);
    EXPECT_EQ(shape.session.mode(), LessonMode::Setup);
    EXPECT_EQ(shape.state().step, 0);
}

// A control that its mode hides does nothing, whatever still reaches the session: a click
// queued during a wait, say, on a button that a reset or deciding hid meanwhile.
enum class Use { Decide, SelectOption3, Roll, Back, ToEnd, MoveStepBar };

// A use and the mode in which its control is hidden: decided is true for the controls of the setup
// mode and false for the playback controls.
struct HiddenCase {
    const char* name;
    bool decided;
    Use use;
};

class HiddenControlTest : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenControlTest, IsRefused) {
    DecidedShape shape(90);  // dragged: no option button stays shown
    if (!GetParam().decided) {
        shape.Reset();
    } else {
        // A step away from both ends, so that a wrongly accepted use would have something to
        // change.
        shape.ShowStep(100);
    }
    // Held by value, so it keeps the state from before the use while the session's own state may
    // move on.
    const FigureState before = shape.state();
    const LessonMode mode = shape.session.mode();
    shape.controls.options[3] = true;  // as if the toolkit had selected a hidden option
    // Preparing the shape has drawn and shown frames. Both records are emptied so that anything
    // found afterwards was caused by the use.
    shape.surface.forget();
    shape.controls.framesShown.clear();
    switch (GetParam().use) {
        case Use::Decide:
            shape.session.Decide();
            break;
        case Use::SelectOption3:
            shape.session.OptionSelected(3);
            break;
        case Use::Roll:
            shape.session.RollToPhaseEnd();
            break;
        case Use::Back:
            shape.session.RollBackToPhaseStart();
            break;
        case Use::ToEnd:
            shape.session.RollToEnd();
            break;
        case Use::MoveStepBar:
            shape.session.StepBarMoved(250);
            break;
    }
    // A refusal has to leave no trace in the drawing, the frames, the mode or the figure. Checking
    // the state alone would miss a needless redraw.
    EXPECT_TRUE(shape.surface.calls().empty()) << "nothing drawn";
    EXPECT_TRUE(shape.controls.framesShown.empty()) << "no frame shown";
    EXPECT_EQ(shape.session.mode(), mode);
    EXPECT_EQ(shape.state().step, before.step);
    EXPECT_EQ(shape.state().figure, before.figure);
    EXPECT_EQ(shape.state().startFigure, before.startFigure);
}

INSTANTIATE_TEST_SUITE_P(Controls, HiddenControlTest,
                         ::testing::Values(HiddenCase{"DecideWhenDecided", true, Use::Decide},
                                           HiddenCase{"UnselectedPresetWhenDecided", true,
                                                      Use::SelectOption3},
                                           HiddenCase{"RollInSetup", false, Use::Roll},
                                           HiddenCase{"BackInSetup", false, Use::Back},
                                           HiddenCase{"ToEndInSetup", false, Use::ToEnd},
                                           HiddenCase{"StepBarInSetup", false, Use::MoveStepBar}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepBarMoveTest, TheLearnersMoveIsClampedToTheBar) {
    DecidedShape shape(90);
    shape.session.StepBarMoved(400);
    // The bar and its text must show the clamped value too, not just the state: 400 becomes 360 in
    // both, and -5 becomes 0.
    EXPECT_EQ(shape.controls.stepBar, 360);
    EXPECT_EQ(shape.controls.text1, "360");
    shape.session.StepBarMoved(-5);
    EXPECT_EQ(shape.controls.stepBar, 0);
    EXPECT_EQ(shape.state().step, 0);
}

}  // namespace
}  // namespace korvanto
