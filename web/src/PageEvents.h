// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace korvanto {

// What the page's handlers queue for the core: a control's click or change, a pointer action
// on the picture, or a new viewport.
struct PageEvent {
    enum class Kind {
        Command1 = 1,
        Command2 = 2,
        Command3 = 3,
        Command4 = 4,
        Command5 = 5,
        Option1 = 10,      // a: index
        StepBarTo = 20,    // a: the value the learner asks for
        StepBarBy = 21,    // a: steps to move by
        PointerDown = 30,  // a, b: CSS pixels from the picture's top-left corner
        PointerMove = 31,
        PointerUp = 32,
        Resize = 40,
    };
    Kind kind;
    double a = 0.0;
    double b = 0.0;
};

// The oldest queued event, taken off the page's queue.
std::optional<PageEvent> TakePageEvent();
bool HasPageEvents();

}  // namespace korvanto
