// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LessonSession.h"

#include <array>
#include <cstddef>
#include <string>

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
    : surface_(surface), view_(view), playback_(state_, view, pump) {}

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
        view_.setControlVisible(control, Shows(mode_, control, selected));
    }
}

// --- start-up and reset ----------------------------------------------------------------------

void LessonSession::Load() {
    LoadFigureState(state_, surface_);
    // A bar that was elsewhere renders step 0 here, which the rest of a reset clears again.
    view_.setStepBarValue(0);
    view_.setStepText("0");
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
}

// --- shape selection and deciding -----------------------------------------------------------

void LessonSession::OptionSelected() {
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
    Scene s = scene();
    const std::string centralDegrees = DecideShape(s);
    mode_ = LessonMode::Decided;
    ShowControls(kDecideOrder);
    view_.setCentralAngleText(centralDegrees);
    view_.presentChanges(false);
}

// --- playback --------------------------------------------------------------------------------

void LessonSession::RollToPhaseEnd() {
    playback_.RollToPhaseEnd();
}

void LessonSession::RollBackToPhaseStart() {
    playback_.RollBackToPhaseStart();
}

void LessonSession::RollToEnd() {
    playback_.RollToEnd();
}

void LessonSession::StepBarChanged() {
    Scene s = scene();
    RenderStep(s, view_);
    // Every frame a play loop sets reaches the screen, even with no events between frames.
    view_.presentChanges(true);
}

void LessonSession::StopAll() {
    playback_.StopAll();
}

}  // namespace korvanto
