// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "PageEvents.h"
#include "playback/EventPump.h"

namespace korvanto {

// Waits inside C++ by suspending it (Asyncify) and handing the browser its event loop. Meanwhile
// the page's handlers only queue; each round here runs the queued events' handlers, nested in
// the wait, in the order they came.
class PageEventPump final : public EventPump {
  public:
    explicit PageEventPump(std::function<void(const PageEvent&)> dispatch)
        : dispatch_(std::move(dispatch)) {}

    std::uint32_t tickCount() override;
    void processEvents(std::uint32_t maxWaitMs) override;

    // Runs every queued event's handler, including those queued meanwhile.
    void DispatchQueued();
    // Gives the browser one turn of its event loop (to paint, and to queue input) with no delay.
    static void YieldToBrowser();

  private:
    std::function<void(const PageEvent&)> dispatch_;
};

}  // namespace korvanto
