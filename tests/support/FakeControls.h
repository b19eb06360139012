#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "playback/ControlPanel.h"

namespace korvanto::testing {

// Trail boxes set by the test.
struct FakeTrails : TrailSwitches {
    std::array<bool, 4> checked{};
    bool trailChecked(int index) const override { return checked.at(index); }
};

// The controls playback uses. Every value set on the step bar is kept in `framesShown`; a new
// value also calls `onStepBarChange`, as the window's bar runs the renderer.
class FakeControls : public ControlPanel {
  public:
    std::array<bool, 4> checked{};
    int stepBar = 0;
    std::string text1 = "0";
    int speedBar = 15;
    std::vector<int> framesShown;
    std::function<void()> onStepBarChange;

    bool trailChecked(int index) const override { return checked.at(index); }
    int stepBarValue() const override { return stepBar; }
    void setStepBarValue(int value) override;
    std::string stepText() const override { return text1; }
    void setStepText(const std::string& text) override { text1 = text; }
    int speedBarValue() const override { return speedBar; }
};

}  // namespace korvanto::testing
