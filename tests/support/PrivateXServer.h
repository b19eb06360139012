// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

namespace korvanto::testing {

// An Xvfb of the test's own on a display it picks itself, so that X tests run side by side;
// DISPLAY names it while it lives. No window manager runs on it unless one is asked for.
class PrivateXServer {
  public:
    enum class WindowManager { None, Openbox };
    explicit PrivateXServer(WindowManager manager = WindowManager::None);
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
