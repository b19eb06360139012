// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// What opening a lesson in a given state sets on a front end's controls, as the learner would
// set it with a click: an option button. It raises no notification; the lesson runs what the
// click would run itself. (The trail boxes are the lesson's own, which its view shows.)
class StateControls {
  public:
    virtual ~StateControls() = default;
    virtual void selectOption(int index) = 0;
};

}  // namespace korvanto
