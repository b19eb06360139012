// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Color.h"

namespace korvanto {

// Blue at step 0 to red at step 360: (r, 0, 255 - r), r = floor((step / 360) * 255).
Color StepColor(double step);

}  // namespace korvanto
