// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "explanation/ExplanationLine.h"
#include "geometry/FigureState.h"
#include "text/Catalogue.h"

namespace korvanto {

// How much of the working to show.
enum class WorkingShown {
    SoFar,  // each phase's once the roll has done it, the totals at the end: a class can predict
    Whole,  // all of it, whatever the step
};

// The explanation panel at a step of a decided shape: where the roll stands (the step, the
// phase, its turn so far, O's path so far), then the length of O's path and the area under it
// worked phase by phase as a school calculation with their totals, then A's and B's paths.
std::vector<ExplanationLine> ExplainRoll(const FigureState& decided, int step, Language language,
                                         WorkingShown shown);

}  // namespace korvanto
