// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

struct FigureState;
class DrawingSurface;

// Fits the state's view window [viewLeft, viewRight] to the surface's client area, stores the
// top and bottom edges and sets the surface's scale. A surface without area keeps the last
// window (a minimised window: the next usable size recomputes everything).
void ApplyViewWindow(FigureState& state, DrawingSurface& surface);

}  // namespace korvanto
