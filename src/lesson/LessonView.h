// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "lesson/Control.h"
#include "lesson/OptionGroup.h"
#include "scene/TrailSwitches.h"

namespace korvanto {

// The narrow view of the controls that a front end implements for its lesson. The lesson's
// state (the step, Text1's and Text2's texts, the trail boxes, the speed, which controls its
// mode shows) is the session's: the view displays it. Only the option buttons are read from the
// view, as shape selection and deciding read them. Displaying raises nothing: a toolkit that
// reports a change for a value set from code reports the value the session already holds.
class LessonView : public OptionGroup {
  public:
    // The trail box shows `checked`; the speed bar shows the delay, 30 slow to 0 fast.
    virtual void showTrailChecked(TrailBox box, bool checked) = 0;
    virtual void showSpeedBarValue(int value) = 0;

    // The step bar shows `value`, 0 to 360; called for every frame, changed or not.
    virtual void showStepBarValue(int value) = 0;
    // The hidden Text1: the last rendered step as decimal text.
    virtual void showStepText(const std::string& text) = 0;
    // The hidden Text2: the decided central angle in degrees.
    virtual void setCentralAngleText(const std::string& text) = 0;
    virtual void setControlVisible(Control control, bool visible) = 0;

    // Presents what the surface changed: `immediately` for play frames (every frame must reach
    // the screen before the next wait), otherwise at the next paint.
    virtual void presentChanges(bool immediately) = 0;
};

}  // namespace korvanto
