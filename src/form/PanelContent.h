// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "explanation/ExplanationLine.h"
#include "explanation/PathGuide.h"
#include "explanation/RollExplanation.h"
#include "geometry/FigureState.h"
#include "lesson/LessonMode.h"
#include "text/Catalogue.h"

namespace korvanto {

// What the explanation panel shows of the lesson now, for every front end alike. A front end
// brings it up to date for every frame while the panel is open; it is worked out again only
// when the shape, the step, the language or the working shown changed, and says which part
// changed, so that the rest of the panel is not shown (or announced) again.
class PanelContent {
  public:
    struct Changes {
        bool readout = false;
        bool working = false;
        bool any() const { return readout || working; }
    };

    Changes Update(LessonMode mode, const FigureState& state, int step, Language language,
                   WorkingShown shown);
    // The panel was closed: the next Update works everything out again and reports all of it
    // changed, as it does the first time, whatever the panel showed before.
    void Forget();

    // Where the roll stands: the step, the phase and its turn, O's path so far. Before a shape
    // is decided, one line that says the explanation comes once it is.
    const std::vector<ExplanationLine>& readout() const { return readout_; }
    // The working and its totals, as far as the roll has gone or whole.
    const std::vector<ExplanationLine>& working() const { return working_; }
    // O's current arc or line, drawn over the picture; none before deciding, at rest and while
    // O stands still.
    const std::optional<PathGuide>& guide() const { return guide_; }

  private:
    struct Key {
        bool decided = false;
        double startAngle = 0.0;
        double rollStartStep = 0.0;
        int step = 0;
        Language language;
        WorkingShown shown = WorkingShown::SoFar;
        friend bool operator==(const Key&, const Key&) = default;
    };

    std::optional<Key> key_;
    bool shownNothing_ = true;  // nothing of it shown yet, or forgotten since
    std::vector<ExplanationLine> readout_;
    std::vector<ExplanationLine> working_;
    std::optional<PathGuide> guide_;
};

}  // namespace korvanto
