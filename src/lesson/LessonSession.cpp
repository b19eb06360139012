// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LessonSession.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "geometry/Angles.h"
#include "lesson/ShapeDecision.h"
#include "lesson/ShapeSelection.h"
#include "lesson/StartUp.h"
#include "playback/StepRenderer.h"

namespace korvanto {

namespace {

// When a mode shows a control.
enum class Decided { Hidden, Shown, IfSelected };

struct ModeRow {
    Control control;
    bool inSetup;
    Decided whenDecided;
};

constexpr std::array<ModeRow, 15> kModeTable{{
    {Control::Command1, true, Decided::Hidden},
    {Control::Command2, false, Decided::Shown},
    {Control::Command4, false, Decided::Shown},
    {Control::Command5, false, Decided::Shown},
    {Control::HScroll1, false, Decided::Shown},
    {Control::HScroll2, false, Decided::Shown},
    {Control::Label2, false, Decided::Shown},
    {Control::Option1_0, true, Decided::IfSelected},
    {Control::Option1_1, true, Decided::IfSelected},
    {Control::Option1_2, true, Decided::IfSelected},
    {Control::Option1_3, true, Decided::IfSelected},
    {Control::Check1_0, false, Decided::Shown},
    {Control::Check1_1, false, Decided::Shown},
    {Control::Check1_2, false, Decided::Shown},
    {Control::Check1_3, false, Decided::Shown},
}};

constexpr bool RowsInControlOrder() {
    for (std::size_t i = 0; i < kModeTable.size(); ++i) {
        if (kModeTable[i].control != kAllControls[i]) {
            return false;
        }
    }
    return kModeTable.size() == kAllControls.size();
}
static_assert(RowsInControlOrder(), "the table is looked up by control");

// The order in which loading and deciding set the controls. It decides where the toolkit moves
// the keyboard focus when the focused control hides, so it is kept as the steps give it.
constexpr std::array<Control, 15> kLoadOrder{
    Control::HScroll1,  Control::HScroll2, Control::Label2,    Control::Command1,
    Control::Command2,  Control::Command4, Control::Command5,  Control::Check1_0,
    Control::Option1_0, Control::Check1_1, Control::Option1_1, Control::Check1_2,
    Control::Option1_2, Control::Check1_3, Control::Option1_3,
};
// Command1 hides last, once the playback controls it hands the focus to are shown.
constexpr std::array<Control, 15> kDecideOrder{
    Control::HScroll1, Control::Command2,  Control::Command4, Control::Command5,
    Control::HScroll2, Control::Label2,    Control::Check1_0, Control::Option1_0,
    Control::Check1_1, Control::Option1_1, Control::Check1_2, Control::Option1_2,
    Control::Check1_3, Control::Option1_3, Control::Command1,
};

}  // namespace

LessonSession::LessonSession(DrawingSurface& surface, LessonView& view, EventPump& pump)
    : surface_(surface),
      view_(view),
      step_(view, [this] { RenderCurrentStep(); }),
      playback_(state_, step_, pump) {}

bool LessonSession::Shows(LessonMode mode, Control control, bool optionSelected) {
    const ModeRow& row = kModeTable[static_cast<std::size_t>(control)];
    if (mode == LessonMode::Setup) {
        return row.inSetup;
    }
    return row.whenDecided == Decided::Shown ||
           (row.whenDecided == Decided::IfSelected && optionSelected);
}

void LessonSession::ShowControls(std::span<const Control> order) {
    for (const Control control : order) {
        const int option = OptionIndex(control);
        const bool selected = option >= 0 && view_.optionSelected(option);
        const bool shown = Shows(mode_, control, selected);
        shown_.set(static_cast<std::size_t>(control), shown);
        view_.setControlVisible(control, shown);
    }
}

// --- the window ------------------------------------------------------------------------------

void LessonSession::WindowCreated() {
    Load();
}

void LessonSession::WindowShown() {
    if (activated_) {
        return;  // the focus coming back is no activation
    }
    activated_ = true;
    if (hasArea_) {
        Activate();
        OpenWaitingState();
    }
}

void LessonSession::ClientAreaSized(int width, int height) {
    hasArea_ = width > 0 && height > 0;
    // Nothing to fit the view to until the area is back; that size resets.
    if (hasArea_) {
        Reset();
    }
}

void LessonSession::Load() {
    LoadFigureState(state_, surface_);
    // A bar that was elsewhere renders step 0 here, which the rest of a reset clears again.
    step_.setStepBarValue(0);
    step_.setStepText("0");
    mode_ = LessonMode::Setup;
    ShowControls(kLoadOrder);
    view_.deselectOptions();
}

void LessonSession::Activate() {
    Scene s = scene();
    ActivateScene(s);
    view_.presentChanges(false);
}

void LessonSession::Reset() {
    // A reset discards the decided shape, so no play loop may go on rolling it.
    playback_.StopAll();
    surface_.Repaint();
    Load();
    WipePictures(surface_);
    Activate();
    // It ends in the activate step: a first showing after it must not draw the ground into the
    // persistent layer a second time (its anti-aliased edge would darken).
    activated_ = true;
    OpenWaitingState();
}

// --- shape selection and deciding -----------------------------------------------------------

void LessonSession::OptionSelected(int index) {
    if (index < 0 || index > 3 || !isShown(OptionControl(index))) {
        return;
    }
    Scene s = scene();
    OptionClick(s, view_);
    view_.presentChanges(false);
}

void LessonSession::PointerDown() {
    ShapeMouseDown(state_);
}

void LessonSession::PointerMove(float x, float y) {
    Scene s = scene();
    ShapeMouseMove(s, view_, x, y);
    view_.presentChanges(false);
}

void LessonSession::PointerUp() {
    ShapeMouseUp(state_);
}

void LessonSession::Decide() {
    if (!isShown(Control::Command1)) {
        return;
    }
    Scene s = scene();
    const std::string centralDegrees = DecideShape(s);
    mode_ = LessonMode::Decided;
    ShowControls(kDecideOrder);
    view_.setCentralAngleText(centralDegrees);
    view_.presentChanges(false);
}

// --- playback --------------------------------------------------------------------------------

void LessonSession::RollToPhaseEnd() {
    if (isShown(Control::Command5)) {
        playback_.RollToPhaseEnd();
    }
}

void LessonSession::RollBackToPhaseStart() {
    if (isShown(Control::Command4)) {
        playback_.RollBackToPhaseStart();
    }
}

void LessonSession::RollToEnd() {
    if (isShown(Control::Command2)) {
        playback_.RollToEnd();
    }
}

void LessonSession::Press(Button button) {
    switch (button) {
        case Button::Command1:
            Decide();
            return;
        case Button::Command2:
            RollToEnd();
            return;
        case Button::Command3:
            Reset();
            return;
        case Button::Command4:
            RollBackToPhaseStart();
            return;
        case Button::Command5:
            RollToPhaseEnd();
            return;
    }
}

void LessonSession::StepBarMoved(int value) {
    if (isShown(Control::HScroll1)) {
        step_.setStepBarValue(std::clamp(value, kFirstStep, kLastStep));
    }
}

void LessonSession::TrailBoxSet(TrailBox box, bool checked) {
    const auto control =
        static_cast<Control>(static_cast<int>(Control::Check1_0) + static_cast<int>(box));
    // A box the mode hides keeps its tick; the view shows the tick the lesson holds either way.
    step_.setTrailChecked(box, isShown(control) ? checked : step_.trailChecked(box));
}

void LessonSession::SpeedBarSet(int value) {
    const int delay = std::clamp(value, kFastestDelay, kSlowestDelay);
    step_.setSpeedBarValue(isShown(Control::HScroll2) ? delay : step_.speedBarValue());
}

void LessonSession::RenderCurrentStep() {
    Scene s = scene();
    RenderStep(s, step_);
    // Every frame a play loop sets reaches the screen, even with no events between frames.
    view_.presentChanges(true);
}

// --- a state named ahead --------------------------------------------------------------------

void LessonSession::OpenState(const LessonState& state, StateControls& controls) {
    if (!activated_ || !hasArea_) {
        waiting_ = WaitingState{state, &controls};
        return;
    }
    waiting_.reset();
    Reset();
    Open(state, controls);
}

void LessonSession::OpenWaitingState() {
    if (!waiting_) {
        return;
    }
    const WaitingState waiting = *waiting_;
    waiting_.reset();
    Open(waiting.state, *waiting.controls);
}

void LessonSession::Open(const LessonState& state, StateControls& controls) {
    if (state.shape) {
        const int preset = PresetOfCentralAngle(*state.shape);
        if (preset >= 0) {
            controls.selectOption(preset);
            OptionSelected(preset);
        } else {
            DragATo(180 - *state.shape);
        }
    }
    if (state.decided()) {
        Decide();
    }
    // Ticked whether or not the mode shows the boxes: they keep their ticks until it does.
    for (const TrailBox box : {TrailBox::O, TrailBox::A, TrailBox::B, TrailBox::Dotted}) {
        step_.setTrailChecked(box, state.trail(box));
    }
    if (state.step) {
        StepBarMoved(*state.step);
    }
}

void LessonSession::DragATo(int theta) {
    // A moves to the whole degree under the pointer only while the pointer stays within the
    // pick distance of it: the pointer goes round in steps of at most 5 degrees (a chord of
    // 0.17), from half a degree past A's 0 to half a degree past theta.
    const double target = theta + 0.5;
    const int moves = 1 + static_cast<int>(target / 5.0);
    const Point o = state_.figure.o;
    PointerDown();
    for (int i = 1; i <= moves; ++i) {
        const double degrees = 0.5 + (target - 0.5) * i / moves;
        const double t = degrees * std::numbers::pi / 180.0;
        PointerMove(static_cast<float>(o.x + 2.0 * std::cos(t)),
                    static_cast<float>(o.y + 2.0 * std::sin(t)));
    }
    PointerUp();
}

LessonState LessonSession::lessonState() const {
    LessonState state;
    const bool decided = mode_ == LessonMode::Decided;
    int selected = -1;
    for (int i = 0; i < 4; ++i) {
        if (view_.optionSelected(i)) {
            selected = i;
            break;
        }
    }
    const Figure& shape = decided ? state_.startFigure : state_.figure;
    const double pi = state_.pi != 0.0 ? state_.pi : 4.0 * std::atan(1.0);
    // Whole degrees, as the arc is drawn.
    const int degrees = static_cast<int>(std::floor(MeasureAngle(shape.b, shape.o, shape.a, pi)));
    if (selected >= 0) {
        state.shape = 180 - static_cast<int>(kPresetAngles[static_cast<std::size_t>(selected)]);
    } else if (degrees != 180) {
        // The semicircle without a preset is where the initial screen starts.
        state.shape = degrees;
    }
    if (decided) {
        state.step = step_.stepBarValue();
    }
    for (const TrailBox box : {TrailBox::O, TrailBox::A, TrailBox::B, TrailBox::Dotted}) {
        state.trails[static_cast<std::size_t>(box)] = step_.trailChecked(box);
    }
    return state;
}

void LessonSession::StopAll() {
    playback_.StopAll();
}

}  // namespace korvanto
