// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DecidedShape.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace korvanto::testing {

namespace {

// A point at `degrees` about O = (2, 0), radius 2.
std::pair<float, float> OnCircle(double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(2.0 + 2.0 * std::cos(t)), static_cast<float>(2.0 * std::sin(t))};
}

}  // namespace

DecidedLesson::DecidedLesson(DrawingSurface& surface, Shape shape)
    : session(surface, controls, pump) {
    session.WindowCreated();
    session.WindowShown();
    if (shape.preset >= 0) {
        controls.options.at(static_cast<std::size_t>(shape.preset)) = true;
        session.OptionSelected(shape.preset);
    } else {
        // Half a degree past the wanted one, in steps short enough to keep hold of A: each move
        // turns A to the whole degree below the pointer.
        session.PointerDown();
        const double target = shape.theta + 0.5;
        const int moves = 1 + static_cast<int>(std::abs(target) / 5.0);
        for (int i = 1; i <= moves; ++i) {
            const auto [x, y] = OnCircle(0.5 + (target - 0.5) * i / moves);
            session.PointerMove(x, y);
        }
        session.PointerUp();
    }
    session.Decide();
    controls.framesShown.clear();
    controls.presents = 0;
    controls.immediatePresents = 0;
}

void DecidedLesson::ShowStep(int step) {
    session.StepBarMoved(step);
    controls.framesShown.clear();
}

void DecidedLesson::RenderStep(int step) {
    if (session.stepBarValue() == step) {
        session.RenderCurrentStep();
    } else {
        session.StepBarMoved(step);
    }
}

void DecidedLesson::CheckTrails(bool checked) {
    for (const TrailBox box : {TrailBox::O, TrailBox::A, TrailBox::B, TrailBox::Dotted}) {
        session.TrailBoxSet(box, checked);
    }
}

DecidedShape::DecidedShape(double theta) : DecidedLesson(surface, Shape::Dragged(theta)) {
    controls.onStepBarChange = [this] { surface.forget(); };
}

DecidedRaster::DecidedRaster(QSize size, qreal devicePixelRatio, RasterSurface::Redraw redraw,
                             int preset, bool allTrails)
    : WithRaster{RasterSurface(size, devicePixelRatio, redraw)},
      DecidedLesson(WithRaster::surface, Shape::Preset(preset)) {
    CheckTrails(allTrails);
    // As the window presents: the picture brought up to date, the damage left to be taken.
    controls.onPresent = [this](bool) { WithRaster::surface.BringUpToDate(); };
    WithRaster::surface.BringUpToDate();
}

}  // namespace korvanto::testing
