// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Scene.h"

namespace korvanto {

inline constexpr const char* kLabelFontName = "メイリオ";

// The fan shape: arc from A counter-clockwise to B, radii OA and OB, black vertex dots and the
// labels O, A, B, in the colour of `colorStep`. Leaves the pen width at 1.
void DrawSector(Scene& scene, const Figure& figure, double colorStep);

}  // namespace korvanto
