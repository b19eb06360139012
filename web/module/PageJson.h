// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace korvanto {

// What the page's script reads with JSON.parse: strings escaped for it (and, being put into the
// page's memory and never into its markup, for nothing else), numbers that read back exactly.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);

}  // namespace korvanto
