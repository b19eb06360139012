// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// Qt ends the process with an abort when no platform plugin can open a display. While a guard
// lives, that failure instead prints one line saying so and exits with status 1; the messages
// Qt prints meanwhile are held back, and shown as usual once the guard is released.
class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    // The application is up: shows what was held back and hands messages back to Qt.
    void release();

  private:
    bool active_ = true;
};

// The line printed when no display can be opened, naming what the environment asked for.
const char* NoDisplayMessage();

}  // namespace korvanto
