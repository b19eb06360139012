// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/FirstPaintReport.h"

#include <unistd.h>

#include <QEvent>
#include <QWidget>

namespace korvanto {

namespace {

class FirstPaintReporter final : public QObject {
  public:
    FirstPaintReporter(QWidget& window, int fd) : QObject(&window), fd_(fd) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that it runs once the whole paint pass (children too) has been
            // flushed to the screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const char line[] = "painted\n";
                    [[maybe_unused]] const auto written = ::write(fd_, line, sizeof line - 1);
                    ::close(fd_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    int fd_;
};

}  // namespace

void ReportFirstPaint(QWidget& window) {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("KORVANTO_FIRST_PAINT_FD", &ok);
    if (ok && fd > 2) {
        new FirstPaintReporter(window, fd);
    }
}

}  // namespace korvanto
