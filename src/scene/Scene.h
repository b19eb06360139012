// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/FigureState.h"
#include "scene/DrawingSurface.h"
#include "scene/TrailSwitches.h"

namespace korvanto {

// What the drawing routines work on: the window's state record, its surface and its trail boxes.
struct Scene {
    FigureState& state;
    DrawingSurface& surface;
    const TrailSwitches& trails;
};

}  // namespace korvanto
