// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/Playback.h"

#include <cmath>
#include <string>

#include "playback/Pause.h"
#include "playback/StepText.h"

namespace korvanto {

namespace {

// Rounds to the nearest whole step, halves to even.
int RoundStep(double value) {
    // nearbyint follows the current rounding mode; in the default one 30.5 gives 30 and 31.5 gives
    // 32.
    return static_cast<int>(std::nearbyint(value));
}

constexpr int kFirstStep = 0;
constexpr int kLastStep = 360;

// Counts a loop as running for as long as it is on the stack, whichever return ends it. It is a
// count rather than a flag, since an inner loop may finish while the outer one is still waiting.
class LoopScope {
  public:
    explicit LoopScope(int& count) : count_(count) { ++count_; }
    ~LoopScope() { --count_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

  private:
    int& count_;
};

}  // namespace

double Playback::StepTextValue() const {
    return LeadingNumber(controls_.stepText());
}

bool Playback::ShowFrame(std::uint64_t generation) {
    // Nested loops can push the counter past either end: that frame does not exist, so it is
    // skipped and the loop goes on towards its own bound.
    if (state_.step < kFirstStep || state_.step > kLastStep) {
        return generation == generation_;
    }
    // The bar renders the frame before the wait starts. Handlers run inside that wait may move the
    // shared step or call StopAll, so the generation is compared again afterwards.
    controls_.setStepBarValue(state_.step);
    Pause(pump_, controls_.speedBarValue(), [&] { return generation != generation_; });
    return generation == generation_;
}

bool Playback::PlayForward(int from, int bound) {
    const LoopScope scope(runningLoops_);
    const std::uint64_t generation = generation_;
    state_.step = static_cast<std::int16_t>(from);
    while (state_.step <= bound) {
        if (!ShowFrame(generation)) {
            return generation == generation_;
        }
        // Counts on from the shared step, which a nested loop may have moved meanwhile; an
        // undisturbed run to 360 ends with step at 361.
        state_.step = static_cast<std::int16_t>(state_.step + 1);
    }
    return true;
}

bool Playback::PlayBackward(int from, int bound) {
    const LoopScope scope(runningLoops_);
    const std::uint64_t generation = generation_;
    state_.step = static_cast<std::int16_t>(from);
    while (state_.step >= bound) {
        if (!ShowFrame(generation)) {
            return generation == generation_;
        }
        state_.step = static_cast<std::int16_t>(state_.step - 1);
    }
    return true;
}

void Playback::RollToPhaseEnd() {
    // Reads the text rather than step, which a finished loop leaves one past its bound. The strict
    // comparisons send a value on a boundary into the next phase: with startAngle 30 and
    // rollStartStep 120, 270 plays on to 360.
    const double v = StepTextValue();
    int bound = 0;
    if (v < state_.startAngle) {
        bound = RoundStep(state_.startAngle);
    } else if (v < state_.rollStartStep) {
        bound = RoundStep(state_.rollStartStep);
    } else if (v < 270.0) {
        bound = 270;
    } else if (v < 360.0) {
        bound = 360;
    } else {
        return;
    }
    PlayForward(RoundStep(v), bound);
}

void Playback::RollBackToPhaseStart() {
    // The inclusive comparisons mirror RollToPhaseEnd and give a boundary to the phase before it:
    // with the same 30 and 120, 270 plays back to 120.
    const double v = StepTextValue();
    if (v == 0.0) {
        return;
    }
    int bound = 0;
    if (v <= state_.startAngle) {
        bound = 0;
    } else if (v <= state_.rollStartStep) {
        bound = RoundStep(state_.startAngle);
    } else if (v <= 270.0) {
        bound = RoundStep(state_.rollStartStep);
    } else if (v <= 360.0) {
        bound = 270;
    } else {
        return;
    }
    PlayBackward(RoundStep(v), bound);
}

void Playback::RollToEnd() {
    int v = controls_.stepBarValue();
    if (v == 0) {
        v = 1;
    }
    // A stopped loop leaves step as the reset set it.
    if (PlayForward(v, kLastStep)) {
        state_.step = 1;
    }
}

}  // namespace korvanto
