// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lesson/LessonView.h"
#include "lesson/StateControls.h"

namespace korvanto::testing {

// Trail boxes set by the test.
struct FakeTrails : TrailSwitches {
    std::array<bool, 4> checked{};
    bool trailChecked(TrailBox box) const override {
        return checked.at(static_cast<std::size_t>(box));
    }
};

// The controls as a lesson shows them. Every value the step bar is given is kept in
// `framesShown`; a new value also calls `onStepBarChange`, just before the session renders it.
// The trail boxes and the speed bar show what the session holds. Presenting only counts, and
// calls `onPresent` when set.
class FakeControls : public LessonView, public StateControls {
  public:
    std::array<bool, 4> checked{};
    int stepBar = 0;
    std::string text1 = "0";
    int speedBar = 15;
    std::vector<int> framesShown;
    std::function<void()> onStepBarChange;

    std::array<bool, 4> options{};  // which option button is selected
    std::array<bool, kAllControls.size()> visible{};
    std::string text2 = "Text2";
    int presents = 0;
    int immediatePresents = 0;
    std::function<void(bool immediately)> onPresent;

    void showTrailChecked(TrailBox box, bool shown) override {
        checked.at(static_cast<std::size_t>(box)) = shown;
    }
    void showSpeedBarValue(int value) override { speedBar = value; }
    void showStepBarValue(int value) override;
    void showStepText(const std::string& text) override { text1 = text; }

    bool optionSelected(int index) const override { return options.at(index); }
    void deselectOptions() override { options.fill(false); }
    // As a click selects one: the others go.
    void selectOption(int index) override {
        options.fill(false);
        options.at(static_cast<std::size_t>(index)) = true;
    }
    void setControlVisible(Control control, bool shown) override {
        visible.at(static_cast<std::size_t>(control)) = shown;
    }
    void setCentralAngleText(const std::string& text) override { text2 = text; }
    void presentChanges(bool immediately) override;

    bool isVisible(Control control) const { return visible.at(static_cast<std::size_t>(control)); }
};

}  // namespace korvanto::testing
