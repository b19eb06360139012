// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "text/TextId.h"

namespace korvanto {

// One of the languages the catalogue has. Japanese, the program's own, is the default.
class Language {
  public:
    constexpr Language() = default;
    static Language Default() { return Language(); }
    // The language of a code such as "ja" or "en", if the catalogue has it.
    static std::optional<Language> OfCode(std::string_view code);
    // Every language the catalogue has, the default first.
    static int Count() { return kLanguageCount; }
    static Language At(int index) { return Language(index); }

    std::string_view code() const;
    int index() const { return index_; }
    friend bool operator==(Language, Language) = default;

  private:
    constexpr explicit Language(int index) : index_(index) {}
    int index_ = 0;
};

// A text of the catalogue, in UTF-8.
std::string_view Text(Language language, TextId id);

// `text` with %1, %2, ... replaced by `arguments` in their order; the arguments themselves are
// not searched again.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace korvanto
