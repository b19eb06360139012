// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvanto {

// The twenty controls of the window, by their classic names, in the order of the layout.
enum class FormControl : std::uint8_t {
    Label1,
    Command3,
    Command1,
    Command4,
    Label3,
    HScroll1,
    Command5,
    Command2,
    Option1_0,
    Option1_1,
    Option1_2,
    Option1_3,
    Check1_3,
    Check1_1,
    Check1_2,
    Check1_0,
    Label2,
    HScroll2,
    Text1,
    Text2,
};

inline constexpr int kFormControlCount = 20;

enum class ControlKind : std::uint8_t {
    Label,         // sizes itself to its caption from its top-left corner
    PushButton,    // painted flat in its back colour
    ScrollBar,     // horizontal
    OptionButton,  // one exclusive group
    CheckBox,
    TextBox,  // never shown
};

// The faces of the captions. Japanese captions are in the two named Japanese faces; other
// languages take the platform's own face at the same sizes.
enum class Face : std::uint8_t {
    Gothic,
    Mincho,
    Platform,  // the toolkit's standard face (the hidden Text2)
};

}  // namespace korvanto
