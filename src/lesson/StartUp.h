// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Scene.h"

namespace korvanto {

// The geometry half of loading: view window, white background, pi, the default figure as both
// the current and the start figure. The window sets its controls after it.
void LoadFigureState(FigureState& state, DrawingSurface& surface);

// Draws the ground into the persistent layer and the current figure over it; back to Idle at
// step 0.
void ActivateScene(Scene& scene);

// Empties both pictures, the persistent layer included.
void WipePictures(DrawingSurface& surface);

}  // namespace korvanto
