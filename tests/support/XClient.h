// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <cstdint>

struct xcb_connection_t;

namespace korvanto::testing {

// Another client of the X server, doing to the program's window what a window manager or a
// tool like xdotool does: the window learns of it only through the server.
class XClient {
  public:
    XClient();  // on DISPLAY
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const;
    void Resize(std::uint32_t window, QSize size);
    void Destroy(std::uint32_t window);

  private:
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace korvanto::testing
