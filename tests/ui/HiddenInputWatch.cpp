// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HiddenInputWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace korvanto::storm {

namespace {

// Notes the first input event that reaches a hidden control of one window. The constructor hooks
// the object into the application's event delivery and the destructor unhooks it; in between,
// eventFilter() asks InputName() whether an event is input, nullptr meaning no, and then checks
// the receiver.
const char* InputName(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
            return "a mouse press";
        case QEvent::MouseButtonRelease:
            return "a mouse release";
        case QEvent::MouseButtonDblClick:
            return "a double click";
        case QEvent::MouseMove:
            return "a mouse move";
        case QEvent::Wheel:
            return "a wheel turn";
        case QEvent::KeyPress:
            return "a key press";
        case QEvent::KeyRelease:
            return "a key release";
        case QEvent::ShortcutOverride:
            return "a key (shortcut check)";
        case QEvent::FocusIn:
            return "the keyboard focus";
        case QEvent::ContextMenu:
            return "a context menu request";
        default:
            return nullptr;
    }
}

}  // namespace

HiddenInputWatch::HiddenInputWatch(QWidget* window) : window_(window) {
    qApp->installEventFilter(this);
}

HiddenInputWatch::~HiddenInputWatch() {
    qApp->removeEventFilter(this);
}

bool HiddenInputWatch::eventFilter(QObject* watched, QEvent* event) {
    const char* input = InputName(event->type());
    // Once seen_ is filled, later events are skipped, so the report keeps the first one.
    if (input == nullptr || !seen_.empty() || !watched->isWidgetType()) {
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    // isVisibleTo() asks whether the control would show if the window did, so hiding the window
    // itself does not make its controls count as hidden.
    if (w == window_ || w->window() != window_ || w->isVisibleTo(window_)) {
        return false;
    }
    const auto* button = qobject_cast<QAbstractButton*>(w);
    seen_ = std::string(input) + " reached the hidden control 「" +
            (button ? button->text() : w->accessibleName()).toStdString() + "」 (" +
            w->metaObject()->className() + ")";
    // The event is delivered as usual; watching must not change the behaviour.
    return false;
}

}  // namespace korvanto::storm
