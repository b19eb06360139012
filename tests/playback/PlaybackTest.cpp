// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <numeric>
#include <vector>

#include "support/CaseName.h"
#include "support/DecidedShape.h"

namespace korvanto {
namespace {

using testing::DecidedShape;

// １回転がす, １回戻す, 最後まで転がす
constexpr Button kRoll = Button::Command5;
constexpr Button kBack = Button::Command4;
constexpr Button kToEnd = Button::Command2;

// Counts up or down, whichever leads from `from` to `to`, with both ends included: Steps(135, 90)
// has 46 entries and Steps(2, 2) has one.
std::vector<int> Steps(int from, int to) {
    std::vector<int> steps;
    for (int s = from; from <= to ? s <= to : s >= to; s += from <= to ? 1 : -1) {
        steps.push_back(s);
    }
    return steps;
}

// Joins the runs without merging equal neighbours. Steps(0, 50) followed by Steps(50, 360) holds
// 50 twice, as a loop started inside another shows the current frame again.
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// What one button press should show. With a count of 0, `first` and `last` aren't read.
struct FrameCase {
    const char* name;
    double theta;  // polar angle of A when decided
    int from;
    Button button;
    int first;
    int last;
    int count;  // 0: nothing happens
};

class PlayLoopTest : public ::testing::TestWithParam<FrameCase> {};

// The press plays its whole loop before it returns, so the frames can be read straight after it.
// The frame put up by ShowStep isn't among those counted: a roll from 90 to 180 gives 91 frames,
// with 90 shown again by the loop.
TEST_P(PlayLoopTest, ShowsEveryStepFromTheStartToThePhaseBound) {
    const FrameCase& c = GetParam();
    DecidedShape shape(c.theta);
    shape.ShowStep(c.from);
    shape.session.Press(c.button);
    const std::vector<int>& frames = shape.controls.framesShown;
    ASSERT_EQ(static_cast<int>(frames.size()), c.count) << c.name;
    if (c.count > 0) {
        EXPECT_EQ(frames, Steps(c.first, c.last)) << c.name;
        EXPECT_EQ(shape.controls.stepBar, c.last) << c.name;
    }
    EXPECT_FALSE(shape.session.isPlaying());
}

// The phases of a shape decided at theta are bounded by 0, theta, theta + 90, 270 and 360; for the
// semicircle theta is 0, which leaves 0, 90, 270 and 360. Playing to the end ignores the inner
// bounds. From 0 it begins with frame 1, from elsewhere with the current frame, so from 19 it
// shows 360 - 19 + 1 = 342 frames.
INSTANTIATE_TEST_SUITE_P(
    Frames, PlayLoopTest,
    ::testing::Values(FrameCase{"quarter: roll from 0", 90, 0, kRoll, 0, 90, 91},
                      FrameCase{"quarter: roll from 90", 90, 90, kRoll, 90, 180, 91},
                      FrameCase{"quarter: roll from 135", 90, 135, kRoll, 135, 180, 46},
                      FrameCase{"quarter: roll from 180", 90, 180, kRoll, 180, 270, 91},
                      FrameCase{"quarter: roll from 270", 90, 270, kRoll, 270, 360, 91},
                      FrameCase{"quarter: roll from 360", 90, 360, kRoll, 0, 0, 0},
                      FrameCase{"quarter: back from 360", 90, 360, kBack, 360, 270, 91},
                      FrameCase{"quarter: back from 270", 90, 270, kBack, 270, 180, 91},
                      FrameCase{"quarter: back from 135", 90, 135, kBack, 135, 90, 46},
                      FrameCase{"quarter: back from 90", 90, 90, kBack, 90, 0, 91},
                      FrameCase{"quarter: back from 0", 90, 0, kBack, 0, 0, 0},
                      FrameCase{"quarter: to the end from 0", 90, 0, kToEnd, 1, 360, 360},
                      FrameCase{"quarter: to the end from 360", 90, 360, kToEnd, 360, 360, 1},
                      FrameCase{"semicircle: roll from 0", 0, 0, kRoll, 0, 90, 91},
                      FrameCase{"semicircle: roll from 90", 0, 90, kRoll, 90, 270, 181},
                      FrameCase{"semicircle: roll from 270", 0, 270, kRoll, 270, 360, 91},
                      FrameCase{"semicircle: back from 90", 0, 90, kBack, 90, 0, 91},
                      FrameCase{"semicircle: back from 270", 0, 270, kBack, 270, 90, 181},
                      FrameCase{"19 degrees: roll at 19 stays", 19, 19, kRoll, 19, 19, 1},
                      FrameCase{"19 degrees: to the end moves past", 19, 19, kToEnd, 19, 360, 342},
                      FrameCase{"13 degrees: back at 13 stays", 13, 13, kBack, 13, 13, 1}),
    testing::ByCaseName());

// Step and bar part here: the bar keeps the last frame shown while step goes back to 1. A loop
// that this one interrupted goes on from that 1.
TEST(PlayLoopTest, ToTheEndLeavesStepAtOneAndTheBarAtTheEnd) {
    DecidedShape shape(90);
    shape.session.RollToEnd();
    EXPECT_EQ(shape.state().step, 1);
    EXPECT_EQ(shape.controls.stepBar, 360);
}

// At 19 the bound lies a hair above the whole step, so a forward press still finds frame 19 within
// the phase and stops before 20. At 13 the bound lies a hair below, and a backward press likewise
// shows 13 and stops before 12.
TEST(PlayLoopTest, NonWholeBoundariesRepeatTheirFrameOnEveryPress) {
    DecidedShape nineteen(19);
    // Exact on purpose: with a bound of exactly 19 the presses below would move on to the next
    // phase.
    ASSERT_EQ(nineteen.state().startAngle, 19.000000000000004);
    nineteen.ShowStep(19);
    for (int press = 0; press < 3; ++press) {
        nineteen.session.RollToPhaseEnd();
    }
    EXPECT_EQ(nineteen.controls.framesShown, (std::vector<int>{19, 19, 19}));

    DecidedShape thirteen(13);
    ASSERT_EQ(thirteen.state().startAngle, 12.999999999999998);
    ASSERT_EQ(thirteen.state().rollStartStep, 103);
    thirteen.ShowStep(13);
    for (int press = 0; press < 3; ++press) {
        thirteen.session.RollBackToPhaseStart();
    }
    EXPECT_EQ(thirteen.controls.framesShown, (std::vector<int>{13, 13, 13}));
}

// The wait follows the last frame too: six frames take 180, where the five gaps between them would
// take 150.
TEST(PlayLoopTest, EachFrameWaitsForTheSpeedBarsDelay) {
    DecidedShape shape(90);
    shape.ShowStep(85);
    shape.session.SpeedBarSet(30);
    shape.pump.sleeps = true;
    const std::uint32_t start = shape.pump.now;
    shape.session.RollToPhaseEnd();  // 85 to 90: six frames
    EXPECT_EQ(shape.pump.now - start, 6u * 30u);

    // At delay 0 the pump isn't run at all, so nothing can interrupt the 91 frames.
    shape.session.SpeedBarSet(0);
    const int rounds = shape.pump.rounds;
    shape.session.RollToPhaseEnd();  // 90 to 180 at delay 0
    EXPECT_EQ(shape.pump.rounds, rounds) << "no events between frames at delay 0";
}

// Events "arrive" in the order given, each once, during the first wait in which the step bar
// shows its trigger after the event before it has arrived.
class NestedPlayTest : public ::testing::Test {
  protected:
    // The delay must not be 0, or the loops would never run the pump and no event would arrive.
    NestedPlayTest() : shape(90) {
        shape.session.SpeedBarSet(1);
        shape.pump.onEvents = [this] {
            if (!pending.empty() && shape.controls.stepBar == pending.front().first) {
                // Taken off the queue before it runs, because the action may start a loop that
                // comes back into this handler. That loop must find the next event at the front,
                // not this one again.
                auto run = std::move(pending.front().second);
                pending.pop_front();
                run();
            }
        };
    }

    // Queues an action. Only the front entry is compared with the bar, and only for equality, so
    // calls must be made in the order of arrival, and a trigger the bar jumps over holds up those
    // behind it.
    void When(int trigger, std::function<void()> action) {
        pending.emplace_back(trigger, std::move(action));
    }

    DecidedShape shape;
    std::deque<std::pair<int, std::function<void()>>> pending;
};

// Nested loops share one step. The inner loop ends at 180 and leaves 181; the outer one takes its
// usual step back to 180 and plays down to its own bound, 90.
TEST_F(NestedPlayTest, ForwardPressInsideABackwardLoopPlaysBackAgainFromTheForwardEnd) {
    shape.ShowStep(135);
    When(120, [this] { shape.session.RollToPhaseEnd(); });
    shape.session.RollBackToPhaseStart();
    EXPECT_EQ(shape.controls.framesShown,
              Concat({Steps(135, 120), Steps(120, 180), Steps(180, 90)}));
}

// The inner run leaves step at 1, the outer loop adds one and plays from 2 to the bound it had
// from the start, 90.
TEST_F(NestedPlayTest, ToTheEndInsideAForwardLoopReplaysFromStepTwo) {
    When(50, [this] { shape.session.RollToEnd(); });
    shape.session.RollToPhaseEnd();
    EXPECT_EQ(shape.controls.framesShown, Concat({Steps(0, 50), Steps(50, 360), Steps(2, 90)}));
}

// The drag shows its frame at once and sets the shared step, and the loop adds one to it: after 70
// comes 71.
TEST_F(NestedPlayTest, DraggingTheStepBarMovesTheLoopOn) {
    When(10, [this] { shape.session.StepBarMoved(70); });
    shape.session.RollToPhaseEnd();
    EXPECT_EQ(shape.controls.framesShown, Concat({Steps(0, 10), {70}, Steps(71, 90)}));

    // The next press starts at the bar's frame, 90. Clearing the list leaves only that press's
    // frames to compare.
    shape.controls.framesShown.clear();
    pending.clear();
    When(100, [this] { shape.session.StepBarMoved(175); });
    shape.session.RollToPhaseEnd();  // 90 to 180, dragged past its bound
    EXPECT_EQ(shape.controls.framesShown, Concat({Steps(90, 100), {175}, Steps(176, 180)}));

    shape.controls.framesShown.clear();
    pending.clear();
    // 301 is beyond the bound of 270, so the loop shows nothing more and the bar stays where it
    // was dragged.
    When(200, [this] { shape.session.StepBarMoved(300); });
    shape.session.RollToPhaseEnd();  // 180 to 270, dragged past its bound: stops
    EXPECT_EQ(shape.controls.framesShown, Concat({Steps(180, 200), {300}}));
    EXPECT_EQ(shape.controls.stepBar, 300);
}

// The reset arrives two loops deep. Its frame 0 must be the last one shown: neither the inner loop
// nor the outer may take another step from it.
TEST_F(NestedPlayTest, AResetEndsEveryLoopAndLeavesTheInitialScreen) {
    shape.CheckTrails(true);
    shape.ShowStep(100);
    When(95, [this] { shape.session.RollToPhaseEnd(); });  // 95 to 180, nested in the outer
    When(150, [this] { shape.Reset(); });
    shape.session.RollBackToPhaseStart();  // 100 back to 90
    EXPECT_EQ(shape.controls.framesShown, Concat({Steps(100, 95), Steps(95, 150), {0}}));
    EXPECT_FALSE(shape.session.isPlaying());
    EXPECT_EQ(shape.state().figure, DefaultFigure());
    EXPECT_EQ(shape.state().startFigure, DefaultFigure());
    EXPECT_EQ(shape.state().step, 0);
    EXPECT_EQ(shape.controls.stepBar, 0);
    EXPECT_EQ(shape.controls.text1, "0");
    EXPECT_EQ(shape.state().dragState, DragState::Idle);
}

// A run that finishes sets step to 1; one ended by a reset must leave the reset's 0 alone.
TEST_F(NestedPlayTest, ToTheEndStoppedByAResetLeavesStepAtZero) {
    When(20, [this] { shape.Reset(); });
    shape.session.RollToEnd();
    EXPECT_EQ(shape.state().step, 0);
    EXPECT_EQ(shape.controls.framesShown, Concat({Steps(1, 20), {0}}));
}

TEST_F(NestedPlayTest, AnOvershootSkipsTheMissingFrameAndTheLoopGoesOn) {
    // Backward inside backward inside forward leaves step at -2; the forward loop resumes at -1,
    // which is no frame, and plays on from 0 to its own bound.
    shape.ShowStep(50);
    // Both waits fall in different loops: 50 in the forward loop, 30 in the first backward one.
    // The innermost loop ends at -1 and the middle one takes one more off before it stops.
    When(50, [this] { shape.session.RollBackToPhaseStart(); });
    When(30, [this] { shape.session.RollBackToPhaseStart(); });
    shape.session.RollToPhaseEnd();
    EXPECT_EQ(shape.controls.framesShown,
              Concat({{50}, Steps(50, 30), Steps(30, 0), Steps(0, 90)}));
    // A finished loop leaves step one past the last frame, here 90 + 1, while the bar stays on the
    // frame itself.
    EXPECT_EQ(shape.state().step, 91);
    EXPECT_EQ(shape.controls.stepBar, 90);

    // Forward inside forward inside backward leaves 362; the backward loop resumes at 361 and
    // plays back from 360.
    shape.ShowStep(360);
    pending.clear();
    // The mirror image: the innermost loop ends at 361, the middle one adds one and stops, and the
    // outer one steps back from there.
    When(355, [this] { shape.session.RollToPhaseEnd(); });
    When(358, [this] { shape.session.RollToPhaseEnd(); });
    shape.session.RollBackToPhaseStart();
    EXPECT_EQ(shape.controls.framesShown,
              Concat({Steps(360, 355), Steps(355, 358), Steps(358, 360), Steps(360, 270)}));
    EXPECT_EQ(shape.state().step, 269);
    EXPECT_EQ(shape.controls.stepBar, 270);
    EXPECT_FALSE(shape.session.isPlaying());
}

// A wait already begun keeps its old length. The change comes during the wait for 87, so 85, 86
// and 87 take 1 each and 88, 89 and 90 take 20 each, 63 in all.
TEST_F(NestedPlayTest, SpeedChangesTakeEffectFromTheNextFrame) {
    shape.pump.sleeps = true;
    shape.ShowStep(85);
    When(87, [this] { shape.session.SpeedBarSet(20); });
    const std::uint32_t start = shape.pump.now;
    shape.session.RollToPhaseEnd();  // 85..90: 85 and 86 at 1 ms, 87 (changed mid-wait) onwards 20
    EXPECT_EQ(shape.pump.now - start, 1u + 1u + 1u + 20u + 20u + 20u);
}

}  // namespace
}  // namespace korvanto
