// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvanto {

// The platform's side of waiting between frames.
class EventPump {
  public:
    virtual ~EventPump() = default;

    // A free-running millisecond counter that wraps around at 2^32.
    virtual std::uint32_t tickCount() = 0;

    // Runs the handlers of all pending window events, nested in the caller. With a positive
    // `maxWaitMs` and nothing pending, first waits up to that long for an event to arrive.
    virtual void processEvents(std::uint32_t maxWaitMs) = 0;
};

}  // namespace korvanto
