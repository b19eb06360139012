// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/StartUp.h"

#include <cmath>

#include "scene/ApplyViewWindow.h"
#include "scene/SectorDrawing.h"

namespace korvanto {

// Prepares the figure state and paints the opening picture from it, so LoadFigureState must run
// before ActivateScene, which reads the view edges and the figure.
void LoadFigureState(FigureState& state, DrawingSurface& surface) {
    state.viewLeft = -1.0;
    state.viewRight = 15.0;
    ApplyViewWindow(state, surface);
    surface.SetBackground(kWhite);
    state.pi = 4.0 * std::atan(1.0);
    state.figure = DefaultFigure();
    state.startFigure = state.figure;
}

void ActivateScene(Scene& scene) {
    FigureState& state = scene.state;
    DrawingSurface& surface = scene.surface;
    const auto f = [](double v) { return static_cast<float>(v); };
    surface.Clear();
    surface.SetPenWidth(4);
    surface.SetPersistent(true);
    surface.FillBox(f(state.viewLeft), 0.0f, f(state.viewRight), f(state.viewBottom), kGroundColor);
    surface.DrawLine(f(state.viewLeft), 0.0f, f(state.viewRight), 0.0f, kBlack);
    // Turned off before the figure is drawn, so that a later plain Clear removes the figure but
    // keeps the ground.
    surface.SetPersistent(false);
    DrawSector(scene, state.figure, 0.0);
    state.dragState = DragState::Idle;
    state.step = 0;
}

void WipePictures(DrawingSurface& surface) {
    // Without persistent mode, Clear would bring the layer's ground back instead of wiping it.
    surface.SetPersistent(true);
    surface.Clear();
    surface.SetPersistent(false);
}

}  // namespace korvanto
