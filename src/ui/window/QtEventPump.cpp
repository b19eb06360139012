// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/QtEventPump.h"

#include <QCoreApplication>
#include <QTimer>

namespace korvanto {

std::uint32_t QtEventPump::tickCount() {
    return static_cast<std::uint32_t>(clock_.elapsed());
}

void QtEventPump::processEvents(std::uint32_t maxWaitMs) {
    if (maxWaitMs == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Waiting for more events with nothing pending would block for ever: the timer wakes it.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(maxWaitMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace korvanto
