// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "text/Catalogue.h"

namespace korvanto {

// ステップへ移動: the step typed in, as text from outside.

// The characters the entry takes; anything longer is no step.
inline constexpr std::size_t kStepEntryLength = 8;

// A whole number from 0 to 360, in ASCII or full-width digits with spaces around it, or the
// catalogue's word for what is wrong with it: not a number (nothing, letters, a fraction), or a
// number out of range.
std::variant<int, TextId> ReadStep(std::string_view text);

}  // namespace korvanto
