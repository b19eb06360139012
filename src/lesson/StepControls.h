// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "lesson/LessonView.h"
#include "playback/ControlPanel.h"

namespace korvanto {

// The step bar's range, and the speed bar's: the delay between frames in milliseconds, the
// slowest at its left end and none at its right.
inline constexpr int kFirstStep = 0;
inline constexpr int kLastStep = 360;
inline constexpr int kSlowestDelay = 30;
inline constexpr int kFastestDelay = 0;
inline constexpr int kInitialSpeed = 15;

// The values of the controls the lesson reads: the step bar and Text1's text, the speed bar and
// the trail boxes. The lesson holds them and its view displays them; a front end tells the
// lesson when the learner changes one, so nothing is read back from a view during a frame. A
// new value on the step bar renders that step (through `changed`) before the setter returns,
// as a scroll bar's change notification does; the same value renders nothing.
class StepControls final : public ControlPanel {
  public:
    StepControls(LessonView& view, std::function<void()> changed)
        : view_(view), changed_(std::move(changed)) {}

    bool trailChecked(TrailBox box) const override {
        return trails_[static_cast<std::size_t>(box)];
    }
    int stepBarValue() const override { return stepBar_; }
    void setStepBarValue(int value) override;
    std::string stepText() const override { return stepText_; }
    void setStepText(const std::string& text) override;
    int speedBarValue() const override { return speed_; }

    // The learner's tick and the speed bar's value; the view shows what the lesson holds.
    void setTrailChecked(TrailBox box, bool checked);
    void setSpeedBarValue(int value);

  private:
    LessonView& view_;
    std::function<void()> changed_;
    int stepBar_ = 0;
    std::string stepText_ = "0";
    std::array<bool, 4> trails_{};
    int speed_ = kInitialSpeed;
};

}  // namespace korvanto
