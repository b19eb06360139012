// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "lesson/LessonSession.h"
#include "lesson/LessonStateText.h"
#include "recording/PictureLog.h"
#include "recording/RecordingSurface.h"
#include "support/CaseName.h"
#include "support/FakeControls.h"
#include "support/FakeEventPump.h"

namespace korvanto {
namespace {

using testing::ByCaseName;
using testing::FakeControls;
using testing::FakeEventPump;

// Opens a lesson from its text form and checks that it matches the same lesson reached step by
// step. The main path parses a text into a LessonState, gives it to OpenState on one Lesson,
// drives a second through ByHand, and lets ExpectSameLesson compare session state, controls and
// replayed picture. A session counts as started only after WindowCreated, a non-empty
// ClientAreaSized and WindowShown, in that order. The other tests cover the exact numbers of a
// decided shape, a state given before there is an area to draw on, and opening over a running
// lesson.
LessonState Parsed(const std::string& text) {
    const LessonStateParse parsed = ParseLessonState(text);
    EXPECT_TRUE(std::holds_alternative<LessonState>(parsed)) << text;
    return std::holds_alternative<LessonState>(parsed) ? std::get<LessonState>(parsed)
                                                       : LessonState{};
}

// A window's lesson without the window, its picture kept for comparison.
struct Lesson {
    Lesson() { Start(); }
    void Start() {
        session.WindowCreated();
        session.ClientAreaSized(829, 412);
        session.WindowShown();
    }
    // Replays the log into a fresh surface, so two lessons are compared by what their logs hold
    // now and not by what reached `surface` on the way there.
    std::vector<SurfaceCall> Picture() const {
        RecordingSurface replayed;
        log.Replay(replayed);
        return replayed.calls();
    }

    // The order of these members matters: the log is built on the surface, and the session on the
    // log, the controls and the pump, so each must exist before the next.
    RecordingSurface surface;
    PictureLog log{surface};
    FakeControls controls;
    FakeEventPump pump;
    LessonSession session{log, controls, pump};
};

// Sets all four boxes, the unticked ones too, so that ticks left from an earlier lesson don't
// survive.
void TickAsWanted(LessonSession& session, const LessonState& state) {
    for (const TrailBox box : {TrailBox::O, TrailBox::A, TrailBox::B, TrailBox::Dotted}) {
        session.TrailBoxSet(box, state.trail(box));
    }
}

// The learner's own way there, written out here rather than taken from the session: a click
// on the preset, or a drag of A one degree at a time, then 扇形の決定, the boxes and the bar.
// Boxes ticked on the initial screen were ticked in an earlier decided lesson, which a reset
// left.
void ByHand(Lesson& lesson, const LessonState& state) {
    LessonSession& session = lesson.session;
    // Runs for "trails=O,B" but not for "shape=90", which has no ticks. It has to come before the
    // shape is set, because a reset drops the shape and would undo a preset or a drag.
    if (!state.step && state.trails != std::array<bool, 4>{}) {
        session.Decide();
        TickAsWanted(session, state);
        session.Reset();
    }
    if (state.shape) {
        // A negative result means that no preset has this angle, and the shape must be dragged.
        const int preset = PresetOfCentralAngle(*state.shape);
        if (preset >= 0) {
            // The option is marked here as well as reported to the session, since the controls'
            // options are part of the comparison.
            lesson.controls.options.at(preset) = true;
            session.OptionSelected(preset);
        } else {
            // A's polar angle is what the central angle leaves of 180 degrees: shape=100 gives 80.
            const double theta = 180 - *state.shape;
            session.PointerDown();
            // For 80 the drag makes 81 moves, at 0.3, 1.3 and so on up to 80.3. It stops a
            // fraction past the whole degree, so matching the opened lesson takes a session that
            // settles on 80 itself. The min keeps summed rounding from carrying the last point
            // further.
            for (double degrees = 0.3; degrees < theta + 0.5; degrees += 1.0) {
                const double t = std::min(degrees, theta + 0.3) * std::numbers::pi / 180;
                // A moves on the circle of radius 2 about (2, 0), starting near (4, 0).
                session.PointerMove(static_cast<float>(2 + 2 * std::cos(t)),
                                    static_cast<float>(2 * std::sin(t)));
            }
            session.PointerUp();
        }
    }
    // Tests whether a step was given, not its value: "step=0" still decides the lesson.
    if (state.step) {
        session.Decide();
        TickAsWanted(session, state);
        session.StepBarMoved(*state.step);
    }
}

// Floating-point members are compared with EXPECT_EQ, without tolerance. Two checks depend on the
// opened lesson's mode alone, which is enough because a difference in mode fails its own check.
void ExpectSameLesson(const Lesson& opened, const Lesson& byHand) {
    const FigureState& a = opened.session.state();
    const FigureState& b = byHand.session.state();
    EXPECT_EQ(a.figure, b.figure);
    EXPECT_EQ(a.startFigure, b.startFigure);
    // Exactly: the phase boundaries are compared with whole steps. (Nothing reads them, nor
    // Text2, on the initial screen, where an earlier decision's stay.)
    if (opened.session.mode() == LessonMode::Decided) {
        EXPECT_EQ(a.startAngle, b.startAngle);
        EXPECT_EQ(a.rollStartStep, b.rollStartStep);
        EXPECT_EQ(a.centralAngle, b.centralAngle);
    }
    EXPECT_EQ(a.dragState, b.dragState);
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(opened.session.mode(), byHand.session.mode());
    EXPECT_EQ(opened.session.stepBarValue(), byHand.session.stepBarValue());
    EXPECT_EQ(opened.controls.options, byHand.controls.options);
    EXPECT_EQ(opened.controls.checked, byHand.controls.checked);
    EXPECT_EQ(opened.controls.visible, byHand.controls.visible);
    EXPECT_EQ(opened.controls.text1, byHand.controls.text1);
    if (opened.session.mode() == LessonMode::Decided) {
        EXPECT_EQ(opened.controls.text2, byHand.controls.text2);
    }
    EXPECT_EQ(opened.Picture(), byHand.Picture());
}

struct OpenCase {
    std::string name;
    std::string text;
};

class OpenStateTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenStateTest, OpensTheLessonTheLearnerReachesByHand) {
    const LessonState state = Parsed(GetParam().text);
    Lesson opened;
    opened.session.OpenState(state, opened.controls);
    Lesson byHand;
    ByHand(byHand, state);
    ExpectSameLesson(opened, byHand);
    // And a link to it is the state itself.
    EXPECT_EQ(opened.session.lessonState(), state);
}

// The steps include phase boundaries: shape=120 puts A at 60 degrees, so step 60 ends the first
// phase, and shape=167 puts it at 13, so the roll starts at 13 + 90 = 103.
INSTANTIATE_TEST_SUITE_P(
    States, OpenStateTest,
    ::testing::Values(OpenCase{"initial screen", ""},
                      OpenCase{"trails ticked in setup", "trails=O,B"},
                      OpenCase{"preset in setup", "shape=90"},
                      OpenCase{"dragged in setup", "shape=100"},
                      OpenCase{"semicircle decided at once", "step=0"},
                      OpenCase{"semicircle preset at 45", "shape=180&step=45&trails=A"},
                      OpenCase{"issue link", "shape=60&step=300&trails=O,A,B,dotted"},
                      OpenCase{"preset 120 at the end of phase 1", "shape=120&step=60&trails=O"},
                      OpenCase{"dragged 13 at 103", "shape=167&step=103&trails=O,A,B"},
                      OpenCase{"dragged 58 at 270", "shape=122&step=270&trails=dotted"},
                      OpenCase{"one degree at 360", "shape=1&step=360&trails=O,A,B,dotted"},
                      OpenCase{"179 degrees at 200", "shape=179&step=200&trails=B"}),
    ByCaseName());

// Pins results to the last bit. The start angle of shape 167 falls just short of 13, yet its roll
// start is exactly 103.
TEST(OpenStateArithmeticTest, ADraggedShapeIsDecidedWithTheDecisionsOwnArithmetic) {
    struct Expected {
        int shape;
        double startAngle;
        double rollStartStep;
        std::string centralDegrees;
    };
    for (const Expected& e :
         {Expected{167, 12.999999999999998, 103.0, "167"},
          Expected{161, 19.000000000000004, 109.0, "161"},
          Expected{122, 58.00000000000001, 148.0, "122"}, Expected{60, 120.0, 210.0, "60"}}) {
        Lesson lesson;
        lesson.session.OpenState(Parsed("shape=" + std::to_string(e.shape) + "&step=0"),
                                 lesson.controls);
        const FigureState& s = lesson.session.state();
        // Divides before multiplying by the session's own pi. The points are compared exactly, and
        // another order could round differently. For shape 60, t is 120 degrees and A lies near
        // (1, 1.732).
        const double t = s.pi * ((180 - e.shape) / 180.0);
        EXPECT_EQ(s.startFigure.a, (Point{2 * std::cos(t) + 2, 2 * std::sin(t)})) << e.shape;
        EXPECT_EQ(s.startAngle, e.startAngle) << e.shape;
        EXPECT_EQ(s.rollStartStep, e.rollStartStep) << e.shape;
        EXPECT_EQ(lesson.controls.text2, e.centralDegrees) << e.shape;
    }
}

// A state given too early is kept until the window is shown with a non-empty area, and is then
// used once. Both orders of start-up events must lead to the same lesson.
TEST(OpenStateStartUpTest, AStateGivenAtStartUpOutlastsTheFirstSizingAndNotTheNext) {
    const LessonState state = Parsed("shape=60&step=300&trails=O");
    for (const bool pageOrder : {false, true}) {
        Lesson reference;
        reference.session.OpenState(state, reference.controls);

        // Built from its parts because Lesson's constructor would already have sized and shown the
        // window.
        RecordingSurface surface;
        PictureLog log(surface);
        FakeControls controls;
        FakeEventPump pump;
        LessonSession session(log, controls, pump);
        session.WindowCreated();
        session.OpenState(state, controls);
        EXPECT_EQ(session.mode(), LessonMode::Setup) << "nothing to draw on yet";
        if (pageOrder) {
            // The page: sized, then shown.
            session.ClientAreaSized(829, 412);
            session.WindowShown();
        } else {
            // A window shown into an empty area first, then sized.
            session.ClientAreaSized(0, 0);
            session.WindowShown();
            EXPECT_EQ(session.mode(), LessonMode::Setup) << "an empty area waits";
            session.ClientAreaSized(829, 412);
            session.WindowShown();
        }
        EXPECT_EQ(session.mode(), LessonMode::Decided) << pageOrder;
        EXPECT_EQ(session.stepBarValue(), 300) << pageOrder;
        EXPECT_EQ(session.state().startFigure, reference.session.state().startFigure);
        RecordingSurface picture;
        log.Replay(picture);
        EXPECT_EQ(picture.calls(), reference.Picture()) << pageOrder;

        // The opened state is used up by now, so this sizing doesn't bring it back: shape and step
        // go, and only the ticks remain.
        session.ClientAreaSized(900, 500);
        EXPECT_EQ(session.mode(), LessonMode::Setup) << "a later sizing is a reset";
        EXPECT_EQ(session.stepBarValue(), 0);
        EXPECT_EQ(session.lessonState(), Parsed("trails=O"))
            << "the ticks stay, as after any reset";
    }
}

// The second text names no trails, so the tick on A from the first must be gone along with its
// shape and step.
TEST(OpenStateStartUpTest, OpeningDuringALessonStartsOverFirst) {
    Lesson lesson;
    lesson.session.OpenState(Parsed("shape=90&step=250&trails=A"), lesson.controls);
    lesson.session.OpenState(Parsed("shape=150&step=20"), lesson.controls);
    Lesson byHand;
    ByHand(byHand, Parsed("shape=150&step=20"));
    ExpectSameLesson(lesson, byHand);
}

}  // namespace
}  // namespace korvanto
