// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/StepControls.h"

namespace korvanto {

void StepControls::setStepBarValue(int value) {
    // The play loops set 0 to 360 only; the learner's moves are clamped where they come in.
    const bool changed = value != stepBar_;
    // Held before it is shown, so that a toolkit that reports the shown value as a change
    // reports one the lesson already has.
    stepBar_ = value;
    view_.showStepBarValue(value);
    if (changed) {
        changed_();
    }
}

void StepControls::setTrailChecked(TrailBox box, bool checked) {
    trails_[static_cast<std::size_t>(box)] = checked;
    view_.showTrailChecked(box, checked);
}

void StepControls::setSpeedBarValue(int value) {
    speed_ = value;
    view_.showSpeedBarValue(value);
}

void StepControls::setStepText(const std::string& text) {
    stepText_ = text;
    view_.showStepText(text);
}

}  // namespace korvanto
