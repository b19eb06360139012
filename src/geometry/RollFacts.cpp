// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/RollFacts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanto {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadius = 2.0;
// Phase 1 always ends with OA on the ground to the right of O = (2, 0), and phase 2 stands O
// above A: the roll starts from there whatever the shape.
constexpr Point kAAfterTip{4.0, 0.0};
constexpr Point kOAfterTip{4.0, 2.0};

bool IsWholeNumber(double value) {
    return value == std::floor(value);
}

}  // namespace

RollFacts::RollFacts(const FigureState& decided)
    : startAngle_(decided.startAngle),
      rollStartStep_(decided.rollStartStep),
      o0_(decided.startFigure.o) {
    const double c = 180.0 - startAngle_;
    whole_ = std::abs(c - std::round(c)) <= 1e-9;
    central_ = whole_ ? std::round(c) : c;
    radians_ = central_ * kPi / 180.0;

    const std::array<Pivot, 4> pivots{Pivot::O, Pivot::A, Pivot::RollingArc, Pivot::B};
    const std::array<double, 4> ends{startAngle_, rollStartStep_, 270.0, 360.0};
    const std::array<double, 4> turns{180.0 - central_, 90.0, central_, 90.0};
    for (std::size_t i = 0; i < phases_.size(); ++i) {
        PhaseFacts& facts = phases_[i];
        facts.phase = kRollPhases[i];
        facts.pivot = pivots[i];
        facts.end = ends[i];
        facts.turn = turns[i];
        for (RollPoint point : kRollPoints) {
            facts.paths[static_cast<std::size_t>(point)] = PieceOf(facts.phase, point, facts.turn);
        }
    }

    const Measure quarterDisc = Measure::Exactly(PiMultiple::Of(1, 1));
    const Measure& segment = phase(RollPhase::Rolling).path(RollPoint::O).length;
    area_.quarterDiscAboutA = quarterDisc;
    area_.rectangle = segment.exact ? Measure::Exactly(*segment.exact * 2)
                                    : Measure::About(segment.decimal * kRadius);
    area_.quarterDiscAboutB = quarterDisc;
    area_.total = area_.quarterDiscAboutA + area_.rectangle + area_.quarterDiscAboutB;
}

PathPiece RollFacts::PieceOf(RollPhase phase, RollPoint point, double turn) const {
    const double chord = 2.0 * kRadius * std::sin(radians_ / 2.0);  // |AB|
    const Point bAfterRoll{kAAfterTip.x + kRadius * radians_, 0.0};
    PathPiece piece;
    piece.angle = turn;
    // Each phase turns about one point: that one stays, the others go round it.
    const auto about = [&](RollPoint pivot, Point at) {
        if (point == pivot) {
            piece.kind = PathKind::Still;
            piece.centre = point;
            piece.centreAt = at;
        } else {
            piece.kind = PathKind::Arc;
            piece.centre = pivot;
            piece.centreAt = at;
            // O keeps its distance 2 from A and B; A and B keep theirs from each other.
            piece.radiusIsChord = point != RollPoint::O && pivot != RollPoint::O;
            piece.radius = piece.radiusIsChord ? chord : kRadius;
        }
    };
    switch (phase) {
        case RollPhase::Rest:
        case RollPhase::AboutO:
            about(RollPoint::O, o0_);
            break;
        case RollPhase::AboutA:
            about(RollPoint::A, kAAfterTip);
            break;
        case RollPhase::Rolling:
            if (point == RollPoint::O) {
                piece.kind = PathKind::Segment;
                piece.from = kOAfterTip;
                piece.to = Point{kOAfterTip.x + kRadius * radians_, kOAfterTip.y};
            } else {
                piece.kind = PathKind::Cycloid;
            }
            break;
        case RollPhase::AboutB:
            about(RollPoint::B, bAfterRoll);
            break;
    }
    piece.length = LengthAfter(piece, point, turn);
    return piece;
}

Measure RollFacts::LengthAfter(const PathPiece& piece, RollPoint point, double turn) const {
    const double t = turn * kPi / 180.0;
    // An arc of radius 2 through a whole number of degrees, and the segment as long as such an
    // arc of the sector, are 2π × 2 × turn/360 = turn/90 × π.
    const bool exact = IsWholeNumber(turn);
    const Measure asArcOfTheSector =
        exact ? Measure::Exactly(PiMultiple::Of(std::llround(turn), 90)) : Measure::About(2.0 * t);
    switch (piece.kind) {
        case PathKind::Still:
            return Measure::Exactly(PiMultiple());
        case PathKind::Arc:
            return piece.radiusIsChord ? Measure::About(piece.radius * t) : asArcOfTheSector;
        case PathKind::Segment:
            return asArcOfTheSector;
        case PathKind::Cycloid:
            // A point of a circle of radius 2 rolling through p moves 4 sin(p/2) dp. A starts at
            // the contact point; B comes down to it, c ahead of A.
            if (point == RollPoint::A) {
                return Measure::About(8.0 * (1.0 - std::cos(t / 2.0)));
            }
            return Measure::About(8.0 *
                                  (std::cos((radians_ - t) / 2.0) - std::cos(radians_ / 2.0)));
    }
    return {};
}

double RollFacts::StartOf(RollPhase phase) const {
    switch (phase) {
        case RollPhase::Rest:
        case RollPhase::AboutO:
            return 0.0;
        case RollPhase::AboutA:
            return whole_ ? 180.0 - central_ : startAngle_;
        case RollPhase::Rolling:
            return whole_ ? 270.0 - central_ : rollStartStep_;
        case RollPhase::AboutB:
            return 270.0;
    }
    return 0.0;
}

RollPhase RollFacts::phaseAt(int step) const {
    const double s = std::clamp(step, 0, 360);
    if (s == 0.0) {
        return RollPhase::Rest;
    }
    if (s < startAngle_) {
        return RollPhase::AboutO;
    }
    if (s <= rollStartStep_) {
        return RollPhase::AboutA;
    }
    if (s >= 270.0) {
        return RollPhase::AboutB;
    }
    return RollPhase::Rolling;
}

double RollFacts::turnAt(int step) const {
    const RollPhase now = phaseAt(step);
    if (now == RollPhase::Rest) {
        return 0.0;
    }
    // In whole degrees for a whole shape, so that a whole step turns a whole number of degrees.
    return std::clamp(step, 0, 360) - StartOf(now);
}

bool RollFacts::hasPassed(RollPhase phase, int step) const {
    const RollPhase now = phaseAt(step);
    return PhaseNumber(now) > PhaseNumber(phase) ||
           (now == phase && turnAt(step) >= this->phase(phase).turn);
}

const PhaseFacts& RollFacts::phase(RollPhase phase) const {
    return phases_[static_cast<std::size_t>(std::max(PhaseNumber(phase), 1) - 1)];
}

Measure RollFacts::pathAt(RollPoint point, int step) const {
    const RollPhase now = phaseAt(step);
    Measure sum = Measure::Exactly(PiMultiple());
    for (const PhaseFacts& facts : phases_) {
        const PathPiece& piece = facts.path(point);
        if (PhaseNumber(facts.phase) < PhaseNumber(now)) {
            sum = sum + piece.length;
        } else if (facts.phase == now) {
            sum = sum + LengthAfter(piece, point, turnAt(step));
        }
    }
    return sum;
}

Measure RollFacts::wholePath(RollPoint point) const {
    Measure sum = Measure::Exactly(PiMultiple());
    for (const PhaseFacts& facts : phases_) {
        sum = sum + facts.path(point).length;
    }
    return sum;
}

}  // namespace korvanto
