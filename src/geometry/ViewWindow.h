#pragma once

namespace korvanto {

struct FigureState;
class DrawingSurface;

// Fits the world x range [viewLeft, viewRight] to the surface's width, keeps world units square,
// and puts the ground line at 80 % of the height. A surface without area keeps the last window.
void ApplyViewWindow(FigureState& state, DrawingSurface& surface);

}  // namespace korvanto
