// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <string>

class QWidget;

namespace korvanto::storm {

// Watches every event the application delivers and notes the first input event (mouse, wheel,
// key, focus, context menu) that reaches a control of `window` while that control is hidden.
class HiddenInputWatch final : public QObject {
  public:
    explicit HiddenInputWatch(QWidget* window);
    ~HiddenInputWatch() override;

    // Empty while no such event arrived.
    const std::string& seen() const { return seen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::string seen_;
};

}  // namespace korvanto::storm
