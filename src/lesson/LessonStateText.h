// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "lesson/LessonState.h"

namespace korvanto {

// A lesson state as text, the same for a page's address and the desktop's command line:
//
//   shape=60&step=300&trails=O,A,B,dotted
//
// shape   semicircle, or a central angle 1 to 180 (180, 120, 90, 60 are the presets)
// step    0 to 360; given, the shape is decided and shown at that step
// trails  a list of O, A, B and dotted, each once; empty for none
//
// Every key at most once, in any order; names and words in any case. The empty text is the
// initial screen. Nothing else is taken: the text comes from outside the program.
struct LessonStateError {
    enum class Kind {
        TooLong,        // longer than any state: refused before it is read
        NotAnItem,      // not key=value (an empty item, a missing '=')
        UnknownKey,     // `key` is none of the three
        RepeatedKey,    // `key` given twice
        BadShape,       // `value` is neither semicircle nor 1 to 180
        BadStep,        // `value` is not 0 to 360
        BadTrail,       // `value` is not one of O, A, B, dotted
        RepeatedTrail,  // `value` listed twice
    };
    Kind kind = Kind::NotAnItem;
    // What was given, cut to a short excerpt of printable ASCII, any character that could
    // mean something to markup, a shell or a path replaced by '?': safe to show as it is.
    std::string key;
    std::string value;

    friend bool operator==(const LessonStateError&, const LessonStateError&) = default;
};

using LessonStateParse = std::variant<LessonState, LessonStateError>;

// The longest text read at all, in bytes; the longest state is well under it.
inline constexpr std::size_t kMaxLessonStateText = 200;
// The longest value of one item.
inline constexpr std::size_t kMaxLessonStateValue = 40;

// One key and its value, as a command line gives them (`--shape 60`: "shape", "60").
struct LessonStateItem {
    std::string_view key;
    std::string_view value;
};

// The text of a page's address after its '#', with or without the '#'.
LessonStateParse ParseLessonState(std::string_view text);
// The same rules for items given one by one.
LessonStateParse ParseLessonStateItems(std::span<const LessonStateItem> items);

// The one text of a state, keys in the order above, trails in the order O, A, B, dotted:
// ParseLessonState gives the state back.
std::string LessonStateText(const LessonState& state);

}  // namespace korvanto
