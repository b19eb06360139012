// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation/PathGuide.h"

#include <cmath>
#include <numbers>

#include "explanation/NumberText.h"
#include "geometry/RollFacts.h"

namespace korvanto {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

std::string_view NameOf(RollPoint point) {
    switch (point) {
        case RollPoint::O:
            return "O";
        case RollPoint::A:
            return "A";
        case RollPoint::B:
            return "B";
    }
    return {};
}

}  // namespace

std::optional<PathGuide> GuideOfO(const FigureState& decided, int step, Language language) {
    const RollFacts facts(decided);
    const RollPhase now = facts.phaseAt(step);
    if (now == RollPhase::Rest || now == RollPhase::AboutO) {
        return std::nullopt;
    }
    const PathPiece& piece = facts.phase(now).path(RollPoint::O);
    const double turned = facts.turnAt(step);
    PathGuide guide;
    if (piece.kind == PathKind::Segment) {
        guide.kind = PathGuide::Kind::Line;
        guide.from = piece.from;
        guide.to = piece.to;
        // As far along as the arc has rolled: 2 × the turn in radians.
        guide.now = Point{piece.from.x + 2.0 * turned * kDegree, piece.from.y};
        guide.lineLabel = std::string(Text(language, TextId::GuideLine));
        return guide;
    }
    // O starts phase 2 where it stood all through phase 1, and phase 4 at the end of its segment.
    const Point start = now == RollPhase::AboutA
                            ? facts.phase(RollPhase::AboutO).path(RollPoint::O).centreAt
                            : facts.phase(RollPhase::Rolling).path(RollPoint::O).to;
    guide.kind = PathGuide::Kind::Arc;
    guide.centre = piece.centreAt;
    guide.radius = piece.radius;
    guide.fromDegrees = std::atan2(start.y - guide.centre.y, start.x - guide.centre.x) / kDegree;
    // Rolling to the right turns clockwise.
    guide.toDegrees = guide.fromDegrees - piece.angle;
    const double at = (guide.fromDegrees - turned) * kDegree;
    guide.now = Point{guide.centre.x + guide.radius * std::cos(at),
                      guide.centre.y + guide.radius * std::sin(at)};
    // About A the sector lies clockwise of AO (B is ahead in the roll), about B counter-clockwise
    // of BO (A is behind).
    guide.clearSide = now == RollPhase::AboutA ? 1 : -1;
    guide.centreLabel = FillIn(Text(language, TextId::GuideCentre), {NameOf(piece.centre)});
    guide.radiusLabel = FillIn(Text(language, TextId::GuideRadius), {FormatNumber(piece.radius)});
    return guide;
}

}  // namespace korvanto
