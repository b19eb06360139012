// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include "qtsurface/RasterSurface.h"
#include "support/DecidedShape.h"

namespace korvanto::bench {

// A raster surface of the given size (logical pixels, at the device pixel ratio) set up as the
// program leaves it once the 60-degree preset is decided (ground and start figure in the
// persistent layer), through the tests' fixture.
struct FrameRig {
    FrameRig(QSize size, bool allTrails, double devicePixelRatio = 1.0);

    // Renders `step` as the step bar's change handler does, and takes the picture as the
    // window presents it.
    void Render(int step) { lesson.RenderStep(step); }
    // Brings the visible picture up to date and takes the damage, as presenting does.
    void Present();

    testing::DecidedRaster lesson;
    RasterSurface& surface = lesson.surface;
};

}  // namespace korvanto::bench
