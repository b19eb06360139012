// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lesson/LessonView.h"
#include "playback/EventPump.h"

namespace korvanto::testing {

// The controls of a lesson run without a window, for the programs that print what the page
// must match: nothing shown; the option buttons as the program selects them.
class HeadlessView final : public LessonView {
  public:
    std::array<bool, 4> options{};

    void showTrailChecked(TrailBox, bool) override {}
    void showSpeedBarValue(int) override {}
    void showStepBarValue(int) override {}
    void showStepText(const std::string&) override {}
    bool optionSelected(int index) const override { return options.at(index); }
    void deselectOptions() override { options = {}; }
    void setControlVisible(Control, bool) override {}
    void setCentralAngleText(const std::string&) override {}
    void presentChanges(bool) override {}
};

// A clock that moves on by a millisecond at every reading, and no events: waits end at once.
class IdlePump final : public EventPump {
  public:
    std::uint32_t tickCount() override { return now_++; }
    void processEvents(std::uint32_t) override {}

  private:
    std::uint32_t now_ = 0;
};

}  // namespace korvanto::testing
