/*
 * Declares the session that owns the figure's state, the current mode and the playback, and
 * borrows the surface and the view. Callers drive it through one method per user action and read
 * the results back through mode, state and isPlaying.
 */
#pragma once

#include "drawing/DrawingSurface.h"
#include "geometry/FigureState.h"
#include "lesson/LessonView.h"
#include "playback/EventPump.h"
#include "playback/Playback.h"

namespace korvanto {

// Stand-in for the lesson session until it lands; same names and duties.
class LessonSession {
  public:
    // The surface and the view are kept as references, so both must outlive the session.
    LessonSession(DrawingSurface& surface, LessonView& view, EventPump& pump);

    void Load();
    void Activate();
    void Reset();
    void OptionSelected();
    void PointerDown();
    void PointerMove(float x, float y);
    void PointerUp();
    void Decide();
    void RollToPhaseEnd();
    void RollBackToPhaseStart();
    void RollToEnd();
    void StepBarChanged();
    void StopAll() { playback_.stopAll(); }
    bool isPlaying() const { return playback_.isPlaying(); }

    LessonMode mode() const { return mode_; }
    const FigureState& state() const { return state_; }
    static bool Shows(LessonMode mode, Control control, bool optionSelected);

  private:
    void ShowControlsOf(LessonMode mode);

    // Declared before playback_, whose constructor takes it, because members are built in this
    // order.
    FigureState state_;
    DrawingSurface& surface_;
    LessonView& view_;
    Playback playback_;
    LessonMode mode_ = LessonMode::Setup;
};

}  // namespace korvanto
