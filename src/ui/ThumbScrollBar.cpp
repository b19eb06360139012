// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ThumbScrollBar.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace korvanto {

namespace {

// The style's anti-aliased thumb outline reaches a pixel or two beyond its rectangle.
constexpr int kThumbMargin = 3;

}  // namespace

bool ThumbScrollBar::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    // The style's polish clears the claim (Fusion does for every scroll bar): make it after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

QRect ThumbScrollBar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void ThumbScrollBar::sliderChange(SliderChange change) {
    const QRect was = thumb_;
    thumb_ = ThumbRect();
    // At either end the arrows may be drawn otherwise; and until the thumb is known, all of it.
    const bool atAnEnd = value() == minimum() || value() == maximum();
    if (change != SliderValueChange || was.isEmpty() || atAnEnd ||
        !rect().contains(was.united(thumb_))) {
        QScrollBar::sliderChange(change);
        return;
    }
    update(was.united(thumb_).adjusted(-kThumbMargin, -kThumbMargin, kThumbMargin, kThumbMargin) &
           rect());
}

}  // namespace korvanto
