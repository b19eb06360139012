// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/Pause.h"

namespace korvanto {

void Pause(EventPump& pump, std::int32_t milliseconds, const std::function<bool()>& stopRequested) {
    if (milliseconds <= 0) {
        return;
    }
    const auto wanted = static_cast<std::uint32_t>(milliseconds);
    const std::uint32_t t0 = pump.tickCount();
    std::uint32_t t = t0;
    while (static_cast<std::uint32_t>(t - t0) < wanted) {
        t = pump.tickCount();
        const std::uint32_t elapsed = t - t0;
        // Sleep in the pump rather than spin: an arriving event or the deadline wakes it.
        pump.processEvents(elapsed < wanted ? wanted - elapsed : 0);
        if (stopRequested && stopRequested()) {
            return;
        }
    }
}

}  // namespace korvanto
