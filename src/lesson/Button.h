// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvanto {

// The five push buttons, by the window's own names.
enum class Button : std::uint8_t {
    Command1,  // 扇形の決定
    Command2,  // 最後まで転がす
    Command3,  // 初期画面へ
    Command4,  // １回戻す
    Command5,  // １回転がす
};

}  // namespace korvanto
