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
const std::set<Control> kDecidedShows{
    Control::Command2, Control::Command4, Control::Command5, Control::HScroll1, Control::HScroll2,
    Control::Label2,   Control::Check1_0, Control::Check1_1, Control::Check1_2, Control::Check1_3};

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
        for (const bool selected : {false, true}) {
            EXPECT_EQ(LessonSession::Shows(LessonMode::Setup, control, selected),
                      kSetupShows.contains(control))
                << static_cast<int>(control) << (selected ? " selected" : "");
        }
    }
}

TEST(ModeTableTest, DecidedShowsThePlaybackControlsAndOnlyTheSelectedPreset) {
    for (const Control control : kAllControls) {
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
    std::vector<std::pair<Control, bool>> changes;
    void setControlVisible(Control control, bool shown) override {
        FakeControls::setControlVisible(control, shown);
        changes.emplace_back(control, shown);
    }
};

class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        controls.onStepBarChange = [this] { session.StepBarChanged(); };
    }

    void Start() {
        session.Load();
        session.Activate();
    }

    RecordingSurface surface;
    OrderedControls controls;
    testing::FakeEventPump pump;
    LessonSession session{surface, controls, pump};
};

TEST_F(SessionTest, StartsInSetupModeWithNoPresetSelected) {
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
    controls.options[2] = true;
    session.OptionSelected();
    controls.changes.clear();
    session.Decide();
    EXPECT_EQ(session.mode(), LessonMode::Decided);
    std::set<Control> expected = kDecidedShows;
    expected.insert(Control::Option1_2);
    EXPECT_EQ(Visible(controls), expected);
    EXPECT_EQ(controls.text2, "90");
    ASSERT_FALSE(controls.changes.empty());
    EXPECT_EQ(controls.changes.back(), (std::pair{Control::Command1, false}))
        << "the focus moves from the decide button to a shown playback control";
}

TEST_F(SessionTest, OnlyFramesArePresentedAtOnce) {
    Start();
    session.Decide();
    EXPECT_EQ(controls.immediatePresents, 0)
        << "activating, selecting and deciding wait for the paint";
    const int before = controls.presents;
    controls.setStepBarValue(120);
    EXPECT_EQ(controls.presents, before + 1);
    EXPECT_EQ(controls.immediatePresents, 1);
    EXPECT_EQ(session.state().step, 120);
}

TEST(SessionResetTest, AResetAfterPlayingRendersStepZeroOnceAndReturnsToSetup) {
    DecidedShape shape(60);
    shape.ShowStep(200);
    shape.controls.checked = {true, false, true, false};
    shape.Reset();
    EXPECT_EQ(shape.controls.framesShown, (std::vector<int>{0}));
    EXPECT_EQ(shape.session.mode(), LessonMode::Setup);
    EXPECT_EQ(Visible(shape.controls), kSetupShows);
    EXPECT_EQ(shape.state().step, 0);
    EXPECT_EQ(shape.state().startFigure, DefaultFigure());
    EXPECT_EQ(shape.controls.checked, (std::array<bool, 4>{true, false, true, false}));
}

TEST(SessionResetTest, AResetWithTheBarAtZeroRendersNothing) {
    DecidedShape shape(60);
    shape.surface.forget();
    shape.Reset();
    EXPECT_EQ(shape.surface.callsOf(SurfaceCall::Op::DrawArc).size(), 1u)
        << "only the activate step's default figure";
}

}  // namespace
}  // namespace korvanto
