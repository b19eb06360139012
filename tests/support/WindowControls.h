// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <set>

#include "lesson/LessonSession.h"
#include "ui/window/FormControls.h"

namespace korvanto::testing {

// The widgets the window must show in `mode` by the lesson's table, with the option button
// `selected` (-1: none), and Command3, Label1 and Label3, which every mode shows.
inline std::set<QWidget*> ShownByTable(const FormControls& c, LessonMode mode, int selected = -1) {
    std::set<QWidget*> shown{c.command3, c.label1, c.label3};
    for (const Control control : kAllControls) {
        if (LessonSession::Shows(mode, control,
                                 OptionIndex(control) == selected && selected >= 0)) {
            shown.insert(WidgetOf(c, control));
        }
    }
    return shown;
}

}  // namespace korvanto::testing
