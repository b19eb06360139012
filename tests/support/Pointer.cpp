// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Pointer.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace korvanto::testing {

namespace {

// Shared by every sender, so that time never runs backwards for the toolkit.
unsigned long timestamp = 1000;

// Well past any double-click interval.
constexpr unsigned long kApart = 1000;

}  // namespace

void SendMouse(QWindow* window, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held, unsigned long sinceLast, Qt::KeyboardModifiers modifiers) {
    // The clock moves before the event is sent, so the event carries the new time.
    timestamp += sinceLast;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, modifiers,
                        static_cast<int>(timestamp));
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QWidget* top = widget->window();
    // The window handle exists only once the top-level widget has a native window, so show it
    // before clicking.
    QWindow* window = top->windowHandle();
    const QPointF p = QPointF(widget->mapTo(top, at));
    // A first click is pressed at 2000 and released at 2020, and the next is pressed at 3020. The
    // button counts as held during its own press and no longer at its release.
    SendMouse(window, QEvent::MouseButtonPress, p, button, button, kApart);
    SendMouse(window, QEvent::MouseButtonRelease, p, button, Qt::NoButton, 20);
}

void Click(QAbstractButton* button) {
    Click(button, QPoint(4, button->height() / 2));
}

QRect BarPart(const QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar keeps its own filling of this option protected, so the fields are copied here.
    // Range, page step and position decide where the style puts the thumb and the tracks.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // initFrom knows nothing of orientation, and styles read this flag as well as the field.
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void ClickBarPart(QScrollBar* bar, QStyle::SubControl part) {
    // The rectangle is worked out anew for each click, since an earlier click may have moved the
    // thumb.
    Click(bar, BarPart(bar, part).center());
}

}  // namespace korvanto::testing
