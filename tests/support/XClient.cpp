// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/XClient.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace korvanto::testing {

namespace {

// A round trip: the server has carried out every request before it answers.
void Sync(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

XClient::XClient() : connection_(xcb_connect(nullptr, nullptr)) {}

XClient::~XClient() {
    xcb_disconnect(connection_);
}

bool XClient::connected() const {
    return xcb_connection_has_error(connection_) == 0;
}

void XClient::Resize(std::uint32_t window, QSize size) {
    const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width()),
                                    static_cast<std::uint32_t>(size.height())};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    Sync(connection_);
}

void XClient::Destroy(std::uint32_t window) {
    xcb_destroy_window(connection_, window);
    Sync(connection_);
}

}  // namespace korvanto::testing
