// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "text/TextId.h"

namespace korvanto {

// The catalogues as the build reads them from the .ts files: the languages' codes, the default
// language's first, and every text of each, in the order of TextId.
extern const std::array<std::string_view, kLanguageCount> kLanguageCodes;
extern const std::array<std::array<std::string_view, kTextCount>, kLanguageCount> kTexts;

}  // namespace korvanto
