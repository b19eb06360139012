// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QStyle>

class QAbstractButton;
class QScrollBar;
class QWidget;
class QWindow;

namespace korvanto::testing {

// The one way the tests press the mouse: through the widget's window, as the platform delivers
// a click, so that the toolkit finds the control under the pointer, grabs the mouse, makes
// double clicks and opens context menus as it does for a learner.

// One mouse event through `window` at `at` (its coordinates), `sinceLast` milliseconds after
// the event before: a press soon after a click at the same place makes a double click.
void SendMouse(QWindow* window, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held, unsigned long sinceLast,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A click at `at` in `widget`'s coordinates, apart in time from any click before it.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// A click on a button near its left end, where a wide check box or option button answers too.
void Click(QAbstractButton* button);

// A part of a scroll bar (an arrow, the track on either side, the thumb) in its coordinates.
QRect BarPart(const QScrollBar* bar, QStyle::SubControl part);
void ClickBarPart(QScrollBar* bar, QStyle::SubControl part);

}  // namespace korvanto::testing
