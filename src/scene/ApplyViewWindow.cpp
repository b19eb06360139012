// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/ApplyViewWindow.h"

#include "geometry/FigureState.h"
#include "geometry/ViewWindow.h"
#include "scene/DrawingSurface.h"

namespace korvanto {

// Derives the vertical edges of the view from the state's horizontal ones and the client size,
// then hands all four to the surface as its scale. When no edges come back, it returns before
// touching state or surface.
void ApplyViewWindow(FigureState& state, DrawingSurface& surface) {
    const auto edges = ViewWindowFor(state.viewLeft, state.viewRight, surface.ClientWidth(),
                                     surface.ClientHeight());
    if (!edges) {
        return;
    }
    state.viewBottom = edges->bottom;
    state.viewTop = edges->top;
    surface.SetScale(state.viewLeft, state.viewTop, state.viewRight, state.viewBottom);
}

}  // namespace korvanto
