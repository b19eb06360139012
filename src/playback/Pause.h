// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "playback/EventPump.h"

namespace korvanto {

// Waits `milliseconds` on the pump's counter (modulo 2^32) while handling window events; returns
// at once, having handled nothing, for 0 or less. Ends early once `stopRequested` answers true
// after an event round.
void Pause(EventPump& pump, std::int32_t milliseconds,
           const std::function<bool()>& stopRequested = {});

}  // namespace korvanto
