// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace korvanto {

// What the command line asks of the platform: -platform NAME and -display NAME, if given.
struct DisplayRequest {
    std::optional<std::string> platform;
    std::optional<std::string> display;
};

// Qt ends the process with an abort when no platform plugin can open a display. While a guard
// lives, that failure instead prints one line saying so and exits with status 1; the messages
// Qt prints meanwhile are held back, and shown as usual once the guard is released.
class DisplayFailureGuard {
  public:
    explicit DisplayFailureGuard(DisplayRequest request = {});
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    // The application is up: shows what was held back and hands messages back to Qt.
    void release();

  private:
    bool active_ = true;
};

// The line printed when the platform could not start, from what Qt said (`held`, and its last
// word `fatal`): a platform plugin Qt does not have is named as one, else the display asked for,
// on the command line or else in the environment.
std::string DisplayFailureMessage(const DisplayRequest& request, const QStringList& held,
                                  const QString& fatal);

}  // namespace korvanto
