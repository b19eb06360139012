// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "scene/Scene.h"

namespace korvanto {

// Freezes `figure` as the start figure, draws it into the persistent layer and computes the
// phase boundaries. Returns the central angle in degrees as the text the window keeps.
std::string DecideShape(Scene& scene);

// Decimal text with at most 15 significant digits, trailing zeros and point dropped.
std::string FormatSignificant15(double value);

}  // namespace korvanto
