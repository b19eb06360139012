// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/TrailSwitches.h"

namespace korvanto {

// What opening a lesson in a given state sets on a front end's controls, as the learner would
// set them with a click: an option button, the trail boxes. Neither raises a notification; the
// lesson runs what the click would run itself.
class StateControls {
  public:
    virtual ~StateControls() = default;
    virtual void selectOption(int index) = 0;
    virtual void setTrailChecked(TrailBox box, bool checked) = 0;
};

}  // namespace korvanto
