// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// The four trail check boxes, by their classic indices (Check1(0) to Check1(3)).
enum class TrailBox : int {
    O = 0,       // trail of O
    A = 1,       // trail of A
    B = 2,       // trail of B
    Dotted = 3,  // dotted display of all three
};

// The trail boxes as the drawing routines read them, at every call.
class TrailSwitches {
  public:
    virtual ~TrailSwitches() = default;
    virtual bool trailChecked(TrailBox box) const = 0;
};

}  // namespace korvanto
