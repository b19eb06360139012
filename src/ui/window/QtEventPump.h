// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>

#include "playback/EventPump.h"

namespace korvanto {

// Waits between frames on Qt's event loop: blocks until an event arrives or a precise timer
// ends the wait, instead of spinning on the counter.
class QtEventPump final : public EventPump {
  public:
    QtEventPump() { clock_.start(); }

    std::uint32_t tickCount() override;
    void processEvents(std::uint32_t maxWaitMs) override;

  private:
    QElapsedTimer clock_;
};

}  // namespace korvanto
