// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "lesson/OptionGroup.h"
#include "scene/Scene.h"

namespace korvanto {

// Polar angle of A about O, degrees, for the presets 半円, 中心角120°, 中心角90°, 中心角60°.
inline constexpr std::array<double, 4> kPresetAngles{0.0, 60.0, 90.0, 120.0};

// How near the pointer must come to A (world units, strict) to move it.
inline constexpr double kPickDistance = 0.5;

// Click of any option button: the first selected preset replaces the figure, which is redrawn.
void OptionClick(Scene& scene, const OptionGroup& options);

void ShapeMouseDown(FigureState& state);
void ShapeMouseUp(FigureState& state);
// Turns A about O to the pointer's direction, in whole degrees, while dragging near A.
void ShapeMouseMove(Scene& scene, OptionGroup& options, float x, float y);

// The whole degree a drag above the ground at (x, y) gives A, 0 to 179.
double DraggedAngle(Point o, double x, double y, double pi);

}  // namespace korvanto
