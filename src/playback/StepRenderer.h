// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/ControlPanel.h"
#include "scene/Scene.h"

namespace korvanto {

// The pose when the arc has rolled (q - rollStartStep) degrees along the ground.
Figure RollingPose(const FigureState& state, double q);

// The whole picture of the step on the step bar: the current pose, a snapshot at the end of
// every completed phase, and the trail marks. Writes step and the step text first.
void RenderStep(Scene& scene, ControlPanel& controls);

}  // namespace korvanto
