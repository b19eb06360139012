// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StormModel.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace korvanto::storm {

DecidedModel DecideModel(int theta, QSize size) {
    const double pi = 4.0 * std::atan(1.0);
    DecidedModel m;
    m.theta = theta;
    const double t = pi * (theta / 180.0);
    m.startFigure.o = {2.0, 0.0};
    m.startFigure.a = {2.0 * std::cos(t) + 2.0, 2.0 * std::sin(t)};
    m.startFigure.b = {0.0, 0.0};
    // A on the ground (0 and 180 degrees) starts at angle 0; otherwise at its polar angle.
    const double a = theta == 0 || theta == 180 ? 0.0 : pi * (theta / 180.0);
    m.startAngle = (a / pi) * 180.0;
    m.rollStartStep = m.startAngle + 90.0;
    m.centralAngle = pi * ((180.0 - m.startAngle) / 180.0);
    m.viewLeft = -1.0;
    m.viewRight = 15.0;
    const double height = std::abs(double(size.height())) * 16.0 / std::abs(double(size.width()));
    m.viewBottom = height * -0.2;
    m.viewTop = height * 0.8;
    return m;
}

const char* Name(PlayCommand command) {
    switch (command) {
        case PlayCommand::RollToPhaseEnd:
            return "１回転がす";
        case PlayCommand::RollBack:
            return "１回戻す";
        case PlayCommand::RollToEnd:
            return "最後まで転がす";
    }
    return "";
}

namespace {

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));  // halves to even
}

// The phase boundaries a command compares the step text with, in order, and the bound each row
// gives: the first row whose boundary v lies below (forward: strictly) decides.
struct PhaseRow {
    double boundary;
    int bound;
};

std::vector<PhaseRow> PhaseTable(PlayCommand command, const DecidedModel& d) {
    if (command == PlayCommand::RollToPhaseEnd) {
        return {{d.startAngle, Round(d.startAngle)},
                {d.rollStartStep, Round(d.rollStartStep)},
                {270, 270},
                {360, 360}};
    }
    return {{d.startAngle, 0},
            {d.rollStartStep, Round(d.startAngle)},
            {270, Round(d.rollStartStep)},
            {360, 270}};
}

// The steps from `first` to `last`, both included, in the direction from one to the other.
std::vector<int> Steps(int first, int last) {
    std::vector<int> steps(static_cast<std::size_t>(std::abs(last - first) + 1));
    const int direction = last >= first ? 1 : -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i] = first + direction * static_cast<int>(i);
    }
    return steps;
}

PlayOutcome Outcome(std::vector<int> frames, int bar, int stepAfter) {
    PlayOutcome out;
    out.stepAfter = stepAfter;
    out.barAfter = frames.empty() ? bar : frames.back();
    // A frame of the value already on the bar changes nothing.
    if (!frames.empty() && frames.front() == bar) {
        frames.erase(frames.begin());
    }
    out.barValues = std::move(frames);
    return out;
}

}  // namespace

PlayOutcome ExpectedPlay(PlayCommand command, double v, int bar, int step, const DecidedModel& d) {
    const PlayOutcome nothing{{}, step, bar};
    switch (command) {
        case PlayCommand::RollToEnd:
            return Outcome(Steps(bar == 0 ? 1 : bar, 360), bar, 1);
        case PlayCommand::RollToPhaseEnd:
            for (const PhaseRow& row : PhaseTable(command, d)) {
                if (v < row.boundary) {
                    return Outcome(Steps(Round(v), row.bound), bar, row.bound + 1);
                }
            }
            return nothing;
        case PlayCommand::RollBack:
            if (v == 0) {
                return nothing;
            }
            for (const PhaseRow& row : PhaseTable(command, d)) {
                if (v <= row.boundary) {
                    return Outcome(Steps(Round(v), row.bound), bar, row.bound - 1);
                }
            }
            return nothing;
    }
    return nothing;
}

std::string Describe(const std::vector<int>& values) {
    std::ostringstream out;
    out << values.size() << " frames";
    if (!values.empty()) {
        out << " (" << values.front();
        for (std::size_t i = 1; i < values.size() && i < 6; ++i) {
            out << ", " << values[i];
        }
        if (values.size() > 6) {
            out << ", ... " << values.back();
        }
        out << ")";
    }
    return out.str();
}

}  // namespace korvanto::storm
