// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/PanelContent.h"

#include <string>
#include <utility>

namespace korvanto {

// Works out the panel's lines and guide for a frame and reports which lists differ from the last
// ones. A key of the inputs that matter comes first: an equal key returns at once with no change.
// Otherwise new lists are built, compared with the stored ones and then moved over them. Forget
// drops all this state.
PanelContent::Changes PanelContent::Update(LessonMode mode, const FigureState& state, int step,
                                           Language language, WorkingShown shown) {
    const bool decided = mode == LessonMode::Decided;
    // Before deciding nothing but the language matters.
    const Key key = decided
                        ? Key{true, state.startAngle, state.rollStartStep, step, language, shown}
                        : Key{false, 0.0, 0.0, 0, language, WorkingShown::SoFar};
    if (key_ == key) {
        return {};
    }
    key_ = key;
    std::vector<ExplanationLine> readout;
    std::vector<ExplanationLine> working;
    if (decided) {
        for (ExplanationLine& line : ExplainRoll(state, step, language, shown)) {
            (line.kind == ExplanationLineKind::Readout ? readout : working)
                .push_back(std::move(line));
        }
        guide_ = GuideOfO(state, step, language);
    } else {
        readout.push_back(
            {ExplanationLineKind::Readout, std::string(Text(language, TextId::ExplainNotDecided))});
        guide_.reset();
    }
    Changes changes;
    // Compared before the moves below, which replace the old lists. The guide has no flag of its
    // own.
    changes.readout = shownNothing_ || readout != readout_;
    changes.working = shownNothing_ || working != working_;
    shownNothing_ = false;
    readout_ = std::move(readout);
    working_ = std::move(working);
    return changes;
}

void PanelContent::Forget() {
    key_.reset();
    // Without this, an empty working list would match the cleared one and go unreported.
    shownNothing_ = true;
    readout_.clear();
    working_.clear();
    guide_.reset();
}

}  // namespace korvanto
