// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "scene/Sheet.h"

namespace korvanto {

// A sheet as an SVG document of its true size, in millimetres: strokes as lines and paths with
// their dash pattern, marks as circles, squares and triangles, text as text on its baseline in
// a list of faces. The same sheet gives the same bytes in every front end.
std::string SheetSvg(const Sheet& sheet);

}  // namespace korvanto
