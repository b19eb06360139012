// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "geometry/FigureState.h"
#include "lesson/Control.h"
#include "lesson/LessonMode.h"
#include "lesson/LessonView.h"
#include "playback/EventPump.h"
#include "playback/Playback.h"
#include "scene/DrawingSurface.h"
#include "scene/Scene.h"

namespace korvanto {

// One learner's lesson on one surface: the state record, the play loops and the mode, with the
// rules of start-up, reset, shape selection and deciding. A front end maps its notifications
// onto these operations and implements the view; it holds no rule of its own.
//
// Every operation runs on the front end's one thread. The play commands and StepBarChanged may
// run nested inside the waits of a play command, as may every other operation.
class LessonSession {
  public:
    LessonSession(DrawingSurface& surface, LessonView& view, EventPump& pump);
    LessonSession(const LessonSession&) = delete;
    LessonSession& operator=(const LessonSession&) = delete;

    // --- start-up and reset
    // The load step: view window, default figure, step bar at 0 and the controls of setup mode.
    void Load();
    // The activate step: ground and figure drawn. The front end calls it at the first
    // activation only, not when the focus merely comes back.
    void Activate();
    // 初期画面へ, and every resize to a usable size: stop the loops, repaint, load, wipe both
    // pictures, activate.
    void Reset();

    // --- shape selection, in setup mode
    // An option button was selected by the learner (not by code, not deselected).
    void OptionSelected();
    void PointerDown();
    // The pointer's position in world coordinates.
    void PointerMove(float x, float y);
    void PointerUp();
    // 扇形の決定: freezes the shape and shows the playback controls. Reached only in setup
    // mode, where the table shows Command1; the session does not check the mode again.
    void Decide();

    // --- playback, in decided mode (their buttons are shown only then)
    void RollToPhaseEnd();        // １回転がす
    void RollBackToPhaseStart();  // １回戻す
    void RollToEnd();             // 最後まで転がす
    // The step bar's value changed, by the learner or by code: renders that step and presents
    // it at once.
    void StepBarChanged();

    // Closing: ends every loop when its wait returns.
    void StopAll();
    bool isPlaying() const { return playback_.isPlaying(); }

    LessonMode mode() const { return mode_; }
    const FigureState& state() const { return state_; }

    // The one table of which controls each mode shows; an option button stays shown in decided
    // mode when it is the selected one.
    static bool Shows(LessonMode mode, Control control, bool optionSelected);

  private:
    Scene scene() { return Scene{state_, surface_, view_}; }
    // Sets each control in `order` as the table shows it in the current mode.
    void ShowControls(std::span<const Control> order);

    FigureState state_;
    DrawingSurface& surface_;
    LessonView& view_;
    Playback playback_;
    LessonMode mode_ = LessonMode::Setup;
};

}  // namespace korvanto
