// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/MinimumClientSize.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>

#include "ui/window/CheckButton.h"
#include "ui/window/FormControls.h"
#include "ui/window/OptionButton.h"

namespace korvanto {

namespace {

constexpr int kMargin = 8;

}  // namespace

QSize MinimumClientSize(const FormControls& c) {
    // The two text boxes are never shown.
    QRect extent;
    for (const QWidget* w :
         {static_cast<const QWidget*>(c.label1), static_cast<const QWidget*>(c.label2),
          static_cast<const QWidget*>(c.label3), static_cast<const QWidget*>(c.command1),
          static_cast<const QWidget*>(c.command2), static_cast<const QWidget*>(c.command3),
          static_cast<const QWidget*>(c.command4), static_cast<const QWidget*>(c.command5),
          static_cast<const QWidget*>(c.hScroll1), static_cast<const QWidget*>(c.hScroll2)}) {
        extent |= w->geometry();
    }
    for (const OptionButton* option : c.option1) {
        extent |= option->geometry();
    }
    for (const CheckButton* check : c.check1) {
        extent |= check->geometry();
    }
    return QSize(extent.right() + 1 + kMargin, extent.bottom() + 1 + kMargin);
}

}  // namespace korvanto
