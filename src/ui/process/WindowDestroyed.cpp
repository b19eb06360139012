// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/WindowDestroyed.h"

#include <xcb/xcb.h>

namespace korvanto {

// Recognises an XCB DestroyNotify for `window`; the type name is checked before the cast, and the
// mask drops the bit that marks an event sent by another client.
bool WindowDestroyedByOthers(const QByteArray& eventType, const void* message, WId window) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    return static_cast<const xcb_destroy_notify_event_t*>(message)->window == window;
}

}  // namespace korvanto
