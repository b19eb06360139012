// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "scene/TrailSwitches.h"

namespace korvanto {

// Where a lesson stands, as a teacher names it ahead: the shape, whether it is decided and at
// which step, and the trail boxes. A lesson opened in it goes there as the learner would.
struct LessonState {
    // The central angle in whole degrees, 1 to 180. 180, 120, 90 and 60 are the presets,
    // chosen with their option buttons; any other angle is reached by dragging A. None: the
    // semicircle of the initial screen, with no option button selected.
    std::optional<int> shape;
    // 0 to 360: the shape is decided and the step bar stands here. None: still in setup.
    std::optional<int> step;
    // By TrailBox: O, A, B and the dotted display.
    std::array<bool, 4> trails{};

    bool decided() const { return step.has_value(); }
    bool trail(TrailBox box) const { return trails[static_cast<std::size_t>(box)]; }

    friend bool operator==(const LessonState&, const LessonState&) = default;
};

// The option button of a preset's central angle, 0 to 3; -1 for an angle that no preset has.
constexpr int PresetOfCentralAngle(int degrees) {
    switch (degrees) {
        case 180:
            return 0;
        case 120:
            return 1;
        case 90:
            return 2;
        case 60:
            return 3;
        default:
            return -1;
    }
}

}  // namespace korvanto
