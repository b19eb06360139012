// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>

#include "ui/window/ThumbScrollBar.h"

namespace korvanto {

// A horizontal scroll bar that takes the keyboard focus from Tab and from the buttons that move
// it, not from a right click: that does nothing, so the focus stays on the control the learner
// used last and Space still presses it.
class HScrollBar : public ThumbScrollBar {
    Q_OBJECT
  public:
    explicit HScrollBar(QWidget* parent) : ThumbScrollBar(Qt::Horizontal, parent) {
        // The application hands the focus over on any press before the bar sees it; the bar
        // takes it itself below, for the presses it answers.
        setFocusPolicy(Qt::TabFocus);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
            setFocus(Qt::MouseFocusReason);
        }
        ThumbScrollBar::mousePressEvent(event);
    }
};

}  // namespace korvanto
