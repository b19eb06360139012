// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvanto {

// What the page's handlers queue for the core: a control's click or change, a pointer action
// on the picture, a new viewport, or the explanation opened or closed.
struct PageEvent {
    enum class Kind {
        Press,        // a: the button's number (Button)
        Option1,      // a: index
        TrailBox,     // a: the box's number (TrailBox), b: 1 ticked, 0 cleared
        SpeedBarTo,   // a: the delay the learner asks for
        SpeedBarBy,   // a: milliseconds to move by
        StepBarTo,    // a: the value the learner asks for
        StepBarBy,    // a: steps to move by
        PointerDown,  // a, b: CSS pixels from the picture's top-left corner
        PointerMove,
        PointerUp,
        Resize,
        // The explanation beside the picture: a 1 open, 0 closed; b 1 with the whole working.
        // Also sent as it is when the page speaks another language.
        Explanation,
    };
    Kind kind;
    double a = 0.0;
    double b = 0.0;
};

// The names the page's script queues its events by; it learns their numbers from this table
// when the module starts (PageProtocol.h), so no number is written twice.
struct PageEventName {
    PageEvent::Kind kind;
    std::string_view name;
};
inline constexpr std::array<PageEventName, 12> kPageEventNames{{
    {PageEvent::Kind::Press, "Press"},
    {PageEvent::Kind::Option1, "Option1"},
    {PageEvent::Kind::TrailBox, "TrailBox"},
    {PageEvent::Kind::SpeedBarTo, "SpeedBarTo"},
    {PageEvent::Kind::SpeedBarBy, "SpeedBarBy"},
    {PageEvent::Kind::StepBarTo, "StepBarTo"},
    {PageEvent::Kind::StepBarBy, "StepBarBy"},
    {PageEvent::Kind::PointerDown, "PointerDown"},
    {PageEvent::Kind::PointerMove, "PointerMove"},
    {PageEvent::Kind::PointerUp, "PointerUp"},
    {PageEvent::Kind::Resize, "Resize"},
    {PageEvent::Kind::Explanation, "Explanation"},
}};

// The oldest queued event, taken off the page's queue.
std::optional<PageEvent> TakePageEvent();
bool HasPageEvents();

}  // namespace korvanto
