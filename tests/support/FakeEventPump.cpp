// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FakeEventPump.h"

namespace korvanto::testing {

void FakeEventPump::processEvents(std::uint32_t maxWaitMs) {
    ++rounds;
    if (onEvents) {
        onEvents();
    }
    now += sleeps ? maxWaitMs : step;
}

}  // namespace korvanto::testing
