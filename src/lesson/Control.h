// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace korvanto {

// The controls whose visibility changes with the mode, by the window's own control names
// (Command3, Label1 and Label3 are always shown; Text1 and Text2 always hidden).
enum class Control : std::uint8_t {
    Command1,   // 扇形の決定
    Command2,   // 最後まで転がす
    Command4,   // １回戻す
    Command5,   // １回転がす
    HScroll1,   // the step bar
    HScroll2,   // the speed bar
    Label2,     // the speed bar's caption
    Option1_0,  // the presets 半円, 中心角120°, 中心角90°, 中心角60°
    Option1_1,
    Option1_2,
    Option1_3,
    Check1_0,  // the trail boxes, by their TrailBox indices
    Check1_1,
    Check1_2,
    Check1_3,
};

inline constexpr std::array<Control, 15> kAllControls{
    Control::Command1,  Control::Command2,  Control::Command4,  Control::Command5,
    Control::HScroll1,  Control::HScroll2,  Control::Label2,    Control::Option1_0,
    Control::Option1_1, Control::Option1_2, Control::Option1_3, Control::Check1_0,
    Control::Check1_1,  Control::Check1_2,  Control::Check1_3,
};

constexpr Control OptionControl(int index) {
    return static_cast<Control>(static_cast<int>(Control::Option1_0) + index);
}

// The index of an option button, 0 to 3; -1 for every other control.
constexpr int OptionIndex(Control control) {
    const int offset = static_cast<int>(control) - static_cast<int>(Control::Option1_0);
    return offset >= 0 && offset < 4 ? offset : -1;
}

}  // namespace korvanto
