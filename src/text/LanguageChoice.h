// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/Catalogue.h"

namespace korvanto {

// The language to speak. The learner's own choice (a code such as "en"), where the catalogue
// has it, comes first; then the first of the user interface languages, most wanted first, that
// the catalogue has: tags such as "en-US", "ja_JP.UTF-8" or "ja" match by their language. When
// none does, as under the C or POSIX locale, `otherwise`.
Language ChooseLanguage(std::span<const std::string> uiLanguages, std::string_view chosen = {},
                        Language otherwise = Language::Default());

}  // namespace korvanto
