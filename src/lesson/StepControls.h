// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "lesson/LessonView.h"
#include "playback/ControlPanel.h"

namespace korvanto {

// The step bar's value and Text1's text, held by the lesson and displayed by its view; the
// speed bar and the trail boxes are read from the view. A new value on the bar renders that
// step (through `changed`) before the setter returns, as a scroll bar's change notification
// does; the same value renders nothing.
class StepControls final : public ControlPanel {
  public:
    StepControls(LessonView& view, std::function<void()> changed)
        : view_(view), changed_(std::move(changed)) {}

    bool trailChecked(TrailBox box) const override { return view_.trailChecked(box); }
    int stepBarValue() const override { return stepBar_; }
    void setStepBarValue(int value) override;
    std::string stepText() const override { return stepText_; }
    void setStepText(const std::string& text) override;
    int speedBarValue() const override { return view_.speedBarValue(); }

  private:
    LessonView& view_;
    std::function<void()> changed_;
    int stepBar_ = 0;
    std::string stepText_ = "0";
};

}  // namespace korvanto
