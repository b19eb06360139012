// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "lesson/Control.h"
#include "lesson/OptionGroup.h"
#include "playback/ControlPanel.h"

namespace korvanto {

// The narrow view of the controls that a front end implements for its lesson. From
// ControlPanel: the trail boxes, the step bar (setting a new value must run the session's
// StepBarChanged() before it returns; the same value raises nothing), the hidden step text and
// the speed bar. From OptionGroup: optionSelected(index) and deselectOptions(), which raises no
// selection.
class LessonView : public ControlPanel, public OptionGroup {
  public:
    virtual void setControlVisible(Control control, bool visible) = 0;
    // The hidden Text2: the decided central angle in degrees.
    virtual void setCentralAngleText(const std::string& text) = 0;
    // Presents what the surface changed: `immediately` for play frames (every frame must reach
    // the screen before the next wait), otherwise at the next paint.
    virtual void presentChanges(bool immediately) = 0;
};

}  // namespace korvanto
