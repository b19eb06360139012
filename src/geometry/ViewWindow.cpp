#include "geometry/ViewWindow.h"

#include <cmath>

#include "drawing/DrawingSurface.h"
#include "geometry/FigureState.h"

namespace korvanto {

void ApplyViewWindow(FigureState& state, DrawingSurface& surface) {
    const double worldWidth = state.viewRight - state.viewLeft;
    const double w = surface.ClientWidth();
    const double h = surface.ClientHeight();
    // A minimised window has no proportions to fit; the next usable size recomputes everything.
    if (w == 0.0 || h == 0.0) {
        return;
    }
    const double worldHeight = std::abs(h) * worldWidth / std::abs(w);
    state.viewBottom = worldHeight * -0.2;
    state.viewTop = worldHeight * 0.8;
    surface.SetScale(state.viewLeft, state.viewTop, state.viewRight, state.viewBottom);
}

}  // namespace korvanto
