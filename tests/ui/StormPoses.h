// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <string>

#include "geometry/Figure.h"
#include "ui/StormModel.h"

// The roll as school geometry tells it, written here without the program's drawing code: where
// O, A and B stand at each step, the colour of a step, and where a world point falls on the
// picture. The storm probes the window's picture with it.
namespace korvanto::storm {

// The sector at `step` (0 to 360) of the roll of the decided shape: tipped about O, then about
// A, rolled on its arc, tipped about B.
Figure PoseAt(const DecidedModel& decided, double step);

// Empty when the picture agrees with the model at the pixels the model is sure of; otherwise
// what disagrees. `picture` is at `ratio` device pixels per logical pixel of `size`.
struct ProbedPicture {
    const QImage& picture;
    qreal ratio;
    QSize size;
    double viewTop;
    double viewBottom;
};

// The ground line: black across the whole width at y = 0, white sky just above it and the
// ground's green just below, left of where anything else is drawn.
std::string BrokenGround(const ProbedPicture& p);

// The current pose of a rendered step: its vertices marked, its lines in the step's colour, and
// no trail mark between two of the model's marks, ten degrees of turning apart.
std::string BrokenPose(const ProbedPicture& p, const DecidedModel& decided, int step,
                       const std::array<bool, 4>& trails);

}  // namespace korvanto::storm
