// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageEventPump.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace {

// The bodies are JavaScript.
// clang-format off

// Resolves after `ms` milliseconds, or as soon as the page queues an event.
EM_ASYNC_JS(void, js_wait_for_event, (int ms), { await Module.page.events.waitForEvent(ms); });

// One task's turn through a message channel: unlike a zero timeout, not clamped to 4 ms.
EM_ASYNC_JS(void, js_yield, (), { await Module.page.events.yieldOnce(); });

// clang-format on

}  // namespace

namespace korvanto {

std::uint32_t PageEventPump::tickCount() {
    // A 32-bit millisecond counter that wraps, from the page's monotonic clock.
    const double now = std::floor(emscripten_get_now());
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now));
}

void PageEventPump::processEvents(std::uint32_t maxWaitMs) {
    if (maxWaitMs > 0 && !HasPageEvents()) {
        js_wait_for_event(static_cast<int>(maxWaitMs));
    }
    DispatchQueued();
}

void PageEventPump::DispatchQueued() {
    while (const auto event = TakePageEvent()) {
        dispatch_(*event);
    }
}

void PageEventPump::YieldToBrowser() {
    js_yield();
}

}  // namespace korvanto
