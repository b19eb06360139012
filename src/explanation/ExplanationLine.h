// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvanto {

// What a line of the explanation is, for a front end to set it apart.
enum class ExplanationLineKind {
    Heading,  // a question the roll answers
    Readout,  // where the roll stands now
    Working,  // one phase's part of the answer
    Total,    // the answer
};

// One line of the explanation, in UTF-8.
struct ExplanationLine {
    ExplanationLineKind kind = ExplanationLineKind::Readout;
    std::string text;

    friend bool operator==(const ExplanationLine&, const ExplanationLine&) = default;
};

}  // namespace korvanto
