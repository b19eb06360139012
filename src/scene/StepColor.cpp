// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/StepColor.h"

#include <cmath>

namespace korvanto {

Color StepColor(double step) {
    const auto r = static_cast<std::uint8_t>(std::floor((step / 360.0) * 255.0));
    return Color{r, 0, static_cast<std::uint8_t>(255 - r)};
}

}  // namespace korvanto
