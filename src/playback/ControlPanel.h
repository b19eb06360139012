// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "scene/TrailSwitches.h"

namespace korvanto {

// The controls that rendering and playback read and set, as the window offers them.
class ControlPanel : public TrailSwitches {
  public:
    // The step bar, 0 to 360. Setting a new value renders that step before it returns.
    virtual int stepBarValue() const = 0;
    virtual void setStepBarValue(int value) = 0;

    // The hidden box that holds the last rendered step as decimal text.
    virtual std::string stepText() const = 0;
    virtual void setStepText(const std::string& text) = 0;

    // The speed bar: the delay between frames in milliseconds, 30 slow to 0 fast.
    virtual int speedBarValue() const = 0;
};

}  // namespace korvanto
