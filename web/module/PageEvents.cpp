// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageEvents.h"

#include <emscripten/emscripten.h>

namespace {

// The bodies are JavaScript.
// clang-format off

// Writes the event's kind and numbers into `out` (three doubles) and returns 1, or returns 0
// with an empty queue.
EM_JS(int, js_take_event, (double* out), {
    const events = Module.page.events;
    const e = events.take();
    if (!e) return 0;
    HEAPF64[out >> 3] = events.number(e.kind);
    HEAPF64[(out >> 3) + 1] = e.a || 0;
    HEAPF64[(out >> 3) + 2] = e.b || 0;
    return 1;
});

EM_JS(int, js_has_events, (), { return Module.page.events.pending() ? 1 : 0; });

// clang-format on

}  // namespace

namespace korvanto {

std::optional<PageEvent> TakePageEvent() {
    double fields[3] = {0.0, 0.0, 0.0};
    if (js_take_event(fields) == 0) {
        return std::nullopt;
    }
    return PageEvent{static_cast<PageEvent::Kind>(static_cast<int>(fields[0])), fields[1],
                     fields[2]};
}

bool HasPageEvents() {
    return js_has_events() != 0;
}

}  // namespace korvanto
