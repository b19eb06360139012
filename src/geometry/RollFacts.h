// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

#include "geometry/FigureState.h"
#include "geometry/Measure.h"

namespace korvanto {

// The phases of the roll in their order; Rest is step 0. Their values are the phases' numbers.
enum class RollPhase { Rest = 0, AboutO = 1, AboutA = 2, Rolling = 3, AboutB = 4 };
inline constexpr std::array<RollPhase, 4> kRollPhases{RollPhase::AboutO, RollPhase::AboutA,
                                                      RollPhase::Rolling, RollPhase::AboutB};
constexpr int PhaseNumber(RollPhase phase) {
    return static_cast<int>(phase);
}

// The sector's three named points.
enum class RollPoint { O = 0, A = 1, B = 2 };
inline constexpr std::array<RollPoint, 3> kRollPoints{RollPoint::O, RollPoint::A, RollPoint::B};

// What a phase turns the sector about: one of its points, or nothing fixed while the arc rolls.
enum class Pivot { O, A, RollingArc, B };

// How one point moves during one phase.
enum class PathKind {
    Still,    // it is the pivot
    Arc,      // a circular arc about the pivot
    Segment,  // a straight line (O while the arc rolls)
    Cycloid,  // part of a cycloid (A and B while the arc rolls)
};

struct PathPiece {
    PathKind kind = PathKind::Still;
    RollPoint centre = RollPoint::O;  // Arc: the point it turns about; Still: the point itself
    Point centreAt;                   // Arc: where that point stands; Still: where it stays
    double radius = 0.0;              // Arc: 2, or |AB| for A and B about each other
    bool radiusIsChord = false;       // Arc: A and B about each other
    double angle = 0.0;  // degrees: the phase's turn (Segment, Cycloid: the arc rolled)
    Point from, to;      // Segment: its ends
    Measure length;
};

struct PhaseFacts {
    RollPhase phase = RollPhase::Rest;
    Pivot pivot = Pivot::O;
    double end = 0.0;   // the step where it ends, as the step renderer compares it
    double turn = 0.0;  // degrees: 180 − c, 90, c, 90
    std::array<PathPiece, 3> paths;

    const PathPiece& path(RollPoint point) const { return paths[static_cast<std::size_t>(point)]; }
};

// The region between O's path and the ground: a quarter disc under each arc and a rectangle
// under the segment.
struct AreaFacts {
    Measure quarterDiscAboutA;
    Measure rectangle;  // 2 high, as long as O's segment
    Measure quarterDiscAboutB;
    Measure total;
};

// The mathematics of the roll of a decided shape (radius 2, central angle c): its phases, their
// pivots and turns, and the paths of O, A and B, exact as multiples of π where they are so.
//
// The phase of a step follows the step renderer's comparisons with startAngle and
// rollStartStep, without rounding. The decision leaves a whole central angle a few units in
// the last place away from a whole number; such a shape counts as whole (to nine decimals), and
// its turns and lengths are then worked in whole degrees.
class RollFacts {
  public:
    explicit RollFacts(const FigureState& decided);

    // Degrees; a whole number when isWhole().
    double centralAngle() const { return central_; }
    bool isWhole() const { return whole_; }

    // For a step of the step bar, 0 to 360 (others are taken as the nearer end).
    RollPhase phaseAt(int step) const;
    // Degrees turned so far in phaseAt(step); 0 at rest.
    double turnAt(int step) const;
    // Whether the phase's whole turn is done at `step`.
    bool hasPassed(RollPhase phase, int step) const;

    // AboutO to AboutB.
    const PhaseFacts& phase(RollPhase phase) const;
    // The length of the point's path from step 0 to `step`.
    Measure pathAt(RollPoint point, int step) const;
    Measure wholePath(RollPoint point) const;
    const AreaFacts& area() const { return area_; }

  private:
    // The length of the piece's path after `turn` degrees of its phase.
    Measure LengthAfter(const PathPiece& piece, RollPoint point, double turn) const;
    PathPiece PieceOf(RollPhase phase, RollPoint point, double turn) const;
    double StartOf(RollPhase phase) const;

    double startAngle_;
    double rollStartStep_;
    Point o0_;        // O at step 0
    double central_;  // degrees
    bool whole_;
    double radians_;  // the central angle
    std::array<PhaseFacts, 4> phases_;
    AreaFacts area_;
};

}  // namespace korvanto
