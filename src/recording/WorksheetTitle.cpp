// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/WorksheetTitle.h"

#include <cmath>

#include "geometry/Angles.h"

namespace korvanto {

WorksheetTitle TitleOf(const FigureState& state, int shownStep, Language language) {
    // Before deciding, the shape is the one being chosen; after, `figure` is a rolling pose
    // whose angle may drift in its last digits, so the start pose tells the shape.
    const Figure& shape = state.dragState == DragState::Decided ? state.startFigure : state.figure;
    const double pi = state.pi != 0.0 ? state.pi : 4.0 * std::atan(1.0);
    // Whole degrees, as the arc is drawn.
    const int degrees = static_cast<int>(std::floor(MeasureAngle(shape.b, shape.o, shape.a, pi)));
    const std::string angle = std::to_string(degrees);
    const std::string step = std::to_string(shownStep);
    return WorksheetTitle{FillIn(Text(language, TextId::WorksheetCaption), {angle, step}),
                          "korvanto-" + angle + "deg-step" + step};
}

}  // namespace korvanto
