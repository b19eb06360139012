// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Catalogue.h"

#include <vector>

#include "text/CatalogueTable.h"

namespace korvanto {

// Looks up languages and their texts in the catalogue tables and fills placeholders in a text. A
// language is held as an index into those tables, which the lookups use without a range check;
// OfCode yields only indices inside them, and matches a code exactly, case included.
std::optional<Language> Language::OfCode(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kLanguageCodes[static_cast<std::size_t>(i)] == code) {
            return Language(i);
        }
    }
    return std::nullopt;
}

std::string_view Language::code() const {
    return kLanguageCodes[static_cast<std::size_t>(index_)];
}

std::string_view Text(Language language, TextId id) {
    return kTexts[static_cast<std::size_t>(language.index())][static_cast<std::size_t>(id)];
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One digit is read, so %10 means argument 1 followed by a 0. A placeholder without a
        // matching argument, or a lone %, is copied as it stands.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                // Skips the digit; the loop's own increment moves past the percent sign.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace korvanto
