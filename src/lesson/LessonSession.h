// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bitset>
#include <optional>
#include <span>

#include "geometry/FigureState.h"
#include "lesson/Button.h"
#include "lesson/Control.h"
#include "lesson/LessonMode.h"
#include "lesson/LessonState.h"
#include "lesson/LessonView.h"
#include "lesson/StateControls.h"
#include "lesson/StepControls.h"
#include "playback/EventPump.h"
#include "playback/Playback.h"
#include "scene/DrawingSurface.h"
#include "scene/Scene.h"

namespace korvanto {

// One learner's lesson on one surface: the state record, the step, the play loops and the
// mode, with the rules of start-up, reset, shape selection and deciding. A front end reports
// what it observes (the window was created, shown, sized; a control was used) and implements
// the view; it holds no rule of its own.
//
// Every operation runs on the front end's one thread. Any operation may run nested inside the
// waits of a play command.
class LessonSession {
  public:
    LessonSession(DrawingSurface& surface, LessonView& view, EventPump& pump);
    LessonSession(const LessonSession&) = delete;
    LessonSession& operator=(const LessonSession&) = delete;

    // --- what happens to the window
    // Created: the load step (view window, default figure, step bar at 0, setup mode).
    void WindowCreated();
    // Shown or activated. Only the first time draws the initial screen, and not even then when
    // a reset has drawn it already or the client area is empty.
    void WindowShown();
    // The client area has a new size, in logical pixels; the surface already has it. Every
    // change of size resets; an empty area waits for its next usable size.
    void ClientAreaSized(int width, int height);

    // --- the controls, as the learner uses them. A control that the current mode hides is
    // refused, whatever the toolkit still delivers (a click queued during a wait, say).
    void Reset();  // 初期画面へ
    // An option button was selected by the learner (not by code, not deselected).
    void OptionSelected(int index);
    void PointerDown();
    // The pointer's position in world coordinates.
    void PointerMove(float x, float y);
    void PointerUp();
    void Decide();                // 扇形の決定
    void RollToPhaseEnd();        // １回転がす
    void RollBackToPhaseStart();  // １回戻す
    void RollToEnd();             // 最後まで転がす
    // A push button pressed, whichever it is: the one way every front end hands on a press.
    void Press(Button button);
    // The learner moved the step bar to `value` (clamped to 0 to 360); a new value renders
    // that step and presents it at once.
    void StepBarMoved(int value);

    // The learner ticked or cleared a trail box, or moved the speed bar (clamped to its range).
    // Neither redraws: the next frame shows it.
    void TrailBoxSet(TrailBox box, bool checked);
    void SpeedBarSet(int value);
    bool trailChecked(TrailBox box) const { return step_.trailChecked(box); }
    int speedBarValue() const { return step_.speedBarValue(); }

    // --- a lesson opened in a state named ahead (a link, the command line)
    // Goes there as the learner would from the initial screen: the preset's option button, or
    // a drag of A to the polar angle 180 - shape (to half a degree past it, which a drag
    // rounds down), then 扇形の決定, the trail boxes and the step bar; `controls` are the
    // front end's. Before the initial screen is first drawn (at start-up) the state waits for
    // it, so the first sizing keeps the state and a later one returns to the initial screen.
    // Otherwise it starts with 初期画面へ.
    void OpenState(const LessonState& state, StateControls& controls);
    // Where the lesson stands now, for a link to it: opened, it gives the same lesson (a
    // dragged 120, 90 or 60 degrees comes back as the preset).
    LessonState lessonState() const;

    // Renders the step the bar holds and presents it at once, as every change of the bar does;
    // called directly it draws the frame again (a benchmark's frame, a test's redraw).
    void RenderCurrentStep();

    // Closing: ends every loop when its wait returns.
    void StopAll();
    bool isPlaying() const { return playback_.isPlaying(); }

    LessonMode mode() const { return mode_; }
    const FigureState& state() const { return state_; }
    int stepBarValue() const { return step_.stepBarValue(); }
    bool isShown(Control control) const { return shown_.test(static_cast<std::size_t>(control)); }

    // The one table of which controls each mode shows; an option button stays shown in decided
    // mode when it is the selected one.
    static bool Shows(LessonMode mode, Control control, bool optionSelected);

  private:
    Scene scene() { return Scene{state_, surface_, step_}; }
    void Load();
    void Activate();
    // Sets each control in `order` as the table shows it in the current mode.
    void ShowControls(std::span<const Control> order);
    void Open(const LessonState& state, StateControls& controls);
    void OpenWaitingState();
    // Drags A from where the initial screen has it to the polar angle `theta`, 1 to 179.
    void DragATo(int theta);

    FigureState state_;
    DrawingSurface& surface_;
    LessonView& view_;
    StepControls step_;
    Playback playback_;
    LessonMode mode_ = LessonMode::Setup;
    std::bitset<kAllControls.size()> shown_;
    bool activated_ = false;
    bool hasArea_ = true;  // until a front end reports an empty client area
    struct WaitingState {
        LessonState state;
        StateControls* controls = nullptr;
    };
    std::optional<WaitingState> waiting_;
};

}  // namespace korvanto
