// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Scene.h"

namespace korvanto {

// The dots of one sampled pose, as the trail boxes select. Leaves the pen width at 1.
void DrawTrailMarks(Scene& scene, const Figure& figure);

}  // namespace korvanto
