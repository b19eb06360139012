// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "text/Catalogue.h"

namespace korvanto {

// A text of the catalogue as Qt holds text.
inline QString QtText(Language language, TextId id) {
    const std::string_view text = Text(language, id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace korvanto
