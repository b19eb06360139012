// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameRig.h"

#include <benchmark/benchmark.h>

namespace korvanto::bench {

namespace {

// Sets up the fixture with preset index 3 and all or no trails, and hooks its present callback to
// Present().
constexpr int kSixtyDegrees = 3;  // 中心角60°

}  // namespace

FrameRig::FrameRig(QSize size, bool allTrails, double devicePixelRatio)
    : lesson(size, devicePixelRatio, RasterSurface::Redraw::Changes, kSixtyDegrees, allTrails) {
    // The callback holds this rig's address, so the rig must stay where it was built.
    lesson.controls.onPresent = [this](bool) { Present(); };
    Render(0);
}

void FrameRig::Present() {
    surface.BringUpToDate();
    benchmark::DoNotOptimize(surface.TakeDamage());
}

}  // namespace korvanto::bench
