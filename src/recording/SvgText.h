// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "scene/Color.h"

namespace korvanto {

// The pieces of text every SVG document the program writes is made of, the same in every front
// end and locale.

// Three decimals, a point whatever the process's locale, no trailing zeros.
std::string SvgNumber(double value);
// #rrggbb.
std::string SvgColor(Color color);
// The text with &, <, > and " as entities.
std::string SvgEscaped(const std::string& text);

// The faces a reader may have for the program's face, in the order the program itself uses
// them, and where the first face that Linux readers have puts the baseline under the top.
struct SvgFace {
    std::string families;
    double ascentPerEm;
};
SvgFace SvgFaceFor(const std::string& name);

}  // namespace korvanto
