// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "lesson/Button.h"

namespace korvanto {

// A presenter's remote sends Page Down and Page Up: anywhere in the window or the page they
// press １回転がす and １回戻す, refused where the mode hides those buttons as a click is.
struct RemoteKey {
    std::string_view key;  // in the portable form of the menu's keys
    Button button;
};

inline constexpr std::array<RemoteKey, 2> kRemoteKeys{{
    {"PgDown", Button::Command5},
    {"PgUp", Button::Command4},
}};

}  // namespace korvanto
