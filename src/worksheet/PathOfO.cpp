// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/PathOfO.h"

#include <algorithm>
#include <cmath>

namespace korvanto {

namespace {

PathPiece QuarterTurn(Point pivot, double endAngle, double degrees, double pi) {
    // Clockwise from the end angle's quarter before: as a counter-clockwise arc, it starts
    // where the turn has got to.
    const double turned = degrees / 180.0 * pi;
    PathPiece piece;
    piece.kind = PathPiece::Kind::Arc;
    piece.centre = pivot;
    piece.radius = 2.0;
    piece.start = endAngle + pi / 2.0 - turned;
    piece.span = turned;
    piece.from = Point{pivot.x + 2.0 * std::cos(endAngle + pi / 2.0),
                       pivot.y + 2.0 * std::sin(endAngle + pi / 2.0)};
    piece.to = Point{pivot.x + 2.0 * std::cos(piece.start), pivot.y + 2.0 * std::sin(piece.start)};
    return piece;
}

}  // namespace

std::vector<PathPiece> PathOfO(const FigureState& state, int step) {
    std::vector<PathPiece> pieces;
    const double pi = state.pi;
    const double s = step;
    // Phase 2: O goes from (2, 0) over to (4, 2), about A on the ground at (4, 0).
    if (s > state.startAngle) {
        const double degrees = std::min(s, state.rollStartStep) - state.startAngle;
        pieces.push_back(QuarterTurn(Point{4.0, 0.0}, pi / 2.0, degrees, pi));
    }
    // Phase 3: the arc rolls; O runs level, as far as the arc has rolled.
    if (s > state.rollStartStep) {
        const double rolled = pi * ((std::min(s, 270.0) - state.rollStartStep) / 180.0);
        PathPiece line;
        line.from = Point{4.0, 2.0};
        line.to = Point{4.0 + 2.0 * rolled, 2.0};
        pieces.push_back(line);
    }
    // Phase 4: about B, which has come down at (4 + 2c, 0), until O is on the ground.
    if (s > 270.0) {
        pieces.push_back(
            QuarterTurn(Point{4.0 + 2.0 * state.centralAngle, 0.0}, 0.0, s - 270.0, pi));
    }
    return pieces;
}

}  // namespace korvanto
