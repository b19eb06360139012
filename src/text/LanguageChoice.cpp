// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace korvanto {

namespace {

// "en-US", "en_US.UTF-8", "EN" and "en@euro" all speak "en".
std::string PrimaryLanguage(std::string_view tag) {
    // Without a separator, find_first_of returns npos and substr keeps the whole tag.
    const std::size_t end = tag.find_first_of("-_.@");
    std::string primary(tag.substr(0, end));
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter
    // for bytes above 127.
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return primary;
}

}  // namespace

Language ChooseLanguage(std::span<const std::string> uiLanguages, std::string_view chosen,
                        Language otherwise) {
    // The learner's choice is compared as given, without the trimming and lowercasing that the
    // interface tags get; an empty or unmatched choice falls through to those tags.
    if (const auto language = Language::OfCode(chosen)) {
        return *language;
    }
    for (const std::string& tag : uiLanguages) {
        if (const auto language = Language::OfCode(PrimaryLanguage(tag))) {
            return *language;
        }
    }
    return otherwise;
}

}  // namespace korvanto
