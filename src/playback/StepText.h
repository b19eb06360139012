// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace korvanto {

// The number that `text` starts with (after spaces), in decimal digits with an optional sign and
// fraction, as the step text is written; 0 where it starts with none. Read by hand, whatever the
// locale: the standard streams would bring their locales into the web edition for this alone.
double LeadingNumber(std::string_view text);

}  // namespace korvanto
