// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FakeControls.h"

#include <gtest/gtest.h>

namespace korvanto::testing {

// Stands in for the window's controls: it records each bar value and counts the presents, then
// runs the hook a test has set. The new bar value is stored before its hook runs, so a nested call
// with the same value stops at the comparison.
void FakeControls::showStepBarValue(int value) {
    EXPECT_GE(value, 0) << "the step bar holds 0 to 360";
    EXPECT_LE(value, 360) << "the step bar holds 0 to 360";
    framesShown.push_back(value);
    if (value == stepBar) {
        return;  // an unchanged value renders nothing
    }
    stepBar = value;
    if (onStepBarChange) {
        onStepBarChange();
    }
}

void FakeControls::presentChanges(bool immediately) {
    ++presents;
    immediatePresents += immediately ? 1 : 0;
    if (onPresent) {
        onPresent(immediately);
    }
}

}  // namespace korvanto::testing
