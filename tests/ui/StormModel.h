// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <string>
#include <vector>

#include "geometry/Figure.h"

// Small models of deciding a shape and of the play commands, written from the rules and not
// from the program, for the storm to hold the window to.
namespace korvanto::storm {

// What deciding must leave, for A at `theta` whole degrees about O, in a client area of `size`.
struct DecidedModel {
    int theta = 0;
    Figure startFigure;
    double startAngle = 0.0;
    double rollStartStep = 0.0;
    double centralAngle = 0.0;
    double viewLeft = 0.0;
    double viewRight = 0.0;
    double viewTop = 0.0;
    double viewBottom = 0.0;
};
DecidedModel DecideModel(int theta, QSize size);

enum class PlayCommand { RollToPhaseEnd, RollBack, RollToEnd };
const char* Name(PlayCommand command);

// A play command run with nothing nested in its waits: the values the step bar takes (a frame
// of the value already on the bar changes nothing), and where step and the bar end.
struct PlayOutcome {
    std::vector<int> barValues;
    int stepAfter = 0;
    int barAfter = 0;
};
PlayOutcome ExpectedPlay(PlayCommand command, double text1, int bar, int step,
                         const DecidedModel& decided);

std::string Describe(const std::vector<int>& values);

}  // namespace korvanto::storm
