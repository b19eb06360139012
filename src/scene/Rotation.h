// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Scene.h"

namespace korvanto {

// `source` turned by `angle` radians (counter-clockwise positive) about `pivot`.
Figure RotateFigure(const Figure& source, Point pivot, double angle);

// Both routines take the source and pivot by value: callers pass fields of the state record that
// these routines overwrite.

// Turns `source` into rotatedFigure, lifts its A onto the ground if it went below, and draws it.
void RotateAndDraw(Scene& scene, Figure source, Point pivot, double angle, double colorStep);

// Marks the turn every 10 degrees clockwise from the source pose, as far as the full angle
// reaches, then leaves the full, unclamped turn in rotatedFigure.
void TraceRotation(Scene& scene, Figure source, Point pivot, double angle);

}  // namespace korvanto
