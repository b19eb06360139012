// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "playback/EventPump.h"

namespace korvanto::testing {

// A clock the test sets, and an event round that runs `onEvents` (the events "pending" then)
// and lets `step` milliseconds pass, or exactly the wait offered if `sleeps` is set.
class FakeEventPump : public EventPump {
  public:
    std::uint32_t now = 0;
    std::uint32_t step = 1;
    bool sleeps = false;
    int rounds = 0;
    std::function<void()> onEvents;

    std::uint32_t tickCount() override { return now; }
    void processEvents(std::uint32_t maxWaitMs) override;
};

}  // namespace korvanto::testing
