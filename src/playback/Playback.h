// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "geometry/FigureState.h"
#include "playback/ControlPanel.h"
#include "playback/EventPump.h"

namespace korvanto {

// The three play buttons. Each runs a loop on the shared `step` that sets the step bar one step
// at a time and waits between frames while the window handles its events, so other handlers,
// and other loops, run nested inside the wait.
class Playback {
  public:
    Playback(FigureState& state, ControlPanel& controls, EventPump& pump)
        : state_(state), controls_(controls), pump_(pump) {}

    // １回転がす: forward to the end of the current phase.
    void RollToPhaseEnd();
    // １回戻す: back to the start of the current phase.
    void RollBackToPhaseStart();
    // 最後まで転がす: forward to step 360.
    void RollToEnd();

    // Ends every running loop when its wait returns (a reset, or the window closing).
    void StopAll() { ++generation_; }
    bool isPlaying() const { return runningLoops_ > 0; }

  private:
    // Each returns whether the loop ran to its bound without being stopped.
    bool PlayForward(int from, int bound);
    bool PlayBackward(int from, int bound);
    // Shows the frame of `step`, if there is one, and waits; false when the loop must end.
    bool ShowFrame(std::uint64_t generation);
    double StepTextValue() const;

    FigureState& state_;
    ControlPanel& controls_;
    EventPump& pump_;
    std::uint64_t generation_ = 0;
    int runningLoops_ = 0;
};

}  // namespace korvanto
