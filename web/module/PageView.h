// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "lesson/LessonView.h"
#include "lesson/StateControls.h"

namespace korvanto {

// The page's controls as the lesson shows them. Only the option buttons are read from the page;
// a lesson opened in a state selects one as a click would.
class PageView final : public LessonView, public StateControls {
  public:
    // `present` puts what the surface changed onto the page; `playing` tells whether a play
    // loop runs, whose next frame follows without a return to the browser.
    PageView(std::function<void()> present, std::function<bool()> playing)
        : present_(std::move(present)), playing_(std::move(playing)) {}

    void showTrailChecked(TrailBox box, bool checked) override;
    void showSpeedBarValue(int value) override;
    void showStepBarValue(int value) override;
    void showStepText(const std::string& text) override;

    bool optionSelected(int index) const override;
    void deselectOptions() override;
    void setControlVisible(Control control, bool visible) override;
    void setCentralAngleText(const std::string& text) override;
    void presentChanges(bool immediately) override;

    void selectOption(int index) override;

  private:
    std::function<void()> present_;
    std::function<bool()> playing_;
    int stepBarShown_ = 0;
};

}  // namespace korvanto
