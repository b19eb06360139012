// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "geometry/FigureState.h"
#include "geometry/Point.h"
#include "text/Catalogue.h"

namespace korvanto {

// What O's path is doing at a step, for a front end to draw thinly over the picture while the
// explanation is open: the centre and radius of the arc it goes round (about A in phase 2, about
// B in phase 4), or the straight line it moves along (phase 3). In world units, with the
// catalogue's labels. O stands still in phase 1 and at rest: no guide then.
struct PathGuide {
    enum class Kind { Arc, Line };
    Kind kind = Kind::Arc;
    // Arc: the whole phase's arc about `centre`, from `fromDegrees` to `toDegrees` (polar angles
    // about the centre, counter-clockwise positive), with O at `now`.
    Point centre;
    double radius = 0.0;
    double fromDegrees = 0.0;
    double toDegrees = 0.0;
    Point now;
    // The side of the radius the sector does not lie on, where its label reads clear of the
    // figure: +1 counter-clockwise from the radius, -1 clockwise.
    int clearSide = 1;
    // Line: O's segment.
    Point from;
    Point to;
    // "中心A" and "半径2", or the line's "点Oは直線上を動く".
    std::string centreLabel;
    std::string radiusLabel;
    std::string lineLabel;

    friend bool operator==(const PathGuide&, const PathGuide&) = default;
};

std::optional<PathGuide> GuideOfO(const FigureState& decided, int step, Language language);

}  // namespace korvanto
