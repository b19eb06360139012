// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "lesson/LessonView.h"

namespace korvanto {

// The page's controls as the lesson sees them. The step bar's value and the hidden texts live
// here; the page shows them. Check boxes, option buttons and the speed bar are read from the page.
class PageView final : public LessonView {
  public:
    // `stepBarChanged` runs whenever the step bar takes a new value; `present` puts what the
    // surface changed onto the page.
    PageView(std::function<void()> stepBarChanged, std::function<void()> present)
        : stepBarChanged_(std::move(stepBarChanged)), present_(std::move(present)) {}

    bool trailChecked(TrailBox box) const override;
    int stepBarValue() const override { return stepBar_; }
    void setStepBarValue(int value) override;
    std::string stepText() const override { return stepText_; }
    void setStepText(const std::string& text) override;
    int speedBarValue() const override;

    bool optionSelected(int index) const override;
    void deselectOptions() override;
    void setControlVisible(Control control, bool visible) override;
    void setCentralAngleText(const std::string& text) override;
    void presentChanges(bool immediately) override;

    bool controlVisible(Control control) const;

  private:
    std::function<void()> stepBarChanged_;
    std::function<void()> present_;
    int stepBar_ = 0;
    std::string stepText_ = "0";
    unsigned visible_ = 0;  // one bit per Control
};

}  // namespace korvanto
