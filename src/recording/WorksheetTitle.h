// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "geometry/FigureState.h"
#include "text/Catalogue.h"

namespace korvanto {

// What a picture taken out of the lesson says it shows: the shape and the step, as a line under
// the picture and as the name of its file, the same in every front end.
struct WorksheetTitle {
    std::string caption;   // 中心角60°・ステップ300, in the language the lesson speaks
    std::string fileStem;  // korvanto-60deg-step300 in every language, without a suffix
};

// The central angle as drawn (whole degrees) and the step on screen: the step bar's, since the
// state's step is the play loops' counter (a roll to the end leaves it at 1).
WorksheetTitle TitleOf(const FigureState& state, int shownStep,
                       Language language = Language::Default());

}  // namespace korvanto
