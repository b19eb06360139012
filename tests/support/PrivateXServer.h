// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

namespace korvanto::testing {

// An Xvfb of the test's own on a display it picks itself, so that X tests run side by side;
// DISPLAY names it while it lives. No window manager runs on it unless one is asked for. Its
// screen is `screen` ("1280x1024") pixels.
class PrivateXServer {
  public:
    enum class WindowManager { None, Openbox };
    explicit PrivateXServer(WindowManager manager = WindowManager::None,
                            std::string screen = "1280x1024");
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    pid_t managerPid_ = -1;
    std::string display_;
};

}  // namespace korvanto::testing
