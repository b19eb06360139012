// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/RollFacts.h"
#include "support/CaseName.h"
#include "support/DecidedAt.h"

namespace korvanto {

// As gtest shows a multiple of π in a failure.
void PrintTo(const PiMultiple& m, std::ostream* out) {
    *out << m.numerator() << "π/" << m.denominator();
}

namespace {

constexpr double kPi = std::numbers::pi;

using testing::DecidedAt;

// A shape decided with a central angle of `c` degrees.
RollFacts Shape(double c) {
    // The shape starts by tipping about O through 180 - c degrees, and that is the angle it is
    // decided at: a sector of 60 degrees is decided at 120.
    return RollFacts(DecidedAt(180.0 - c));
}

PiMultiple Pi(long long numerator, long long denominator = 1) {
    return PiMultiple::Of(numerator, denominator);
}

// Equality compares reduced terms, so the other tests can state a length in whatever terms are
// handy. 16/6 is divided by 2 to give 8/3, the sign of 3/-6 moves to the numerator, and 0/90
// becomes 0/1, the same as a default value. A sum is reduced too: 1/2 + 2/3 + 1/2 is 10/6, kept as
// 5/3.
TEST(PiMultiple, KeepsLowestTermsWithAPositiveDenominator) {
    EXPECT_EQ(Pi(16, 6), Pi(8, 3));
    EXPECT_EQ(Pi(16, 6).numerator(), 8);
    EXPECT_EQ(Pi(16, 6).denominator(), 3);
    EXPECT_EQ(Pi(3, -6).numerator(), -1);
    EXPECT_EQ(Pi(3, -6).denominator(), 2);
    EXPECT_EQ(Pi(0, 90), PiMultiple());
    EXPECT_EQ(PiMultiple().denominator(), 1);
    EXPECT_EQ(Pi(1, 2) + Pi(2, 3) + Pi(1, 2), Pi(5, 3));
    EXPECT_EQ(Pi(2, 3) * 2, Pi(4, 3));
    EXPECT_DOUBLE_EQ(Pi(8, 3).value(), 8.0 * kPi / 3.0);
}

// One central angle in whole degrees with its exact results, both given as multiples of π.
struct WholeRollCase {
    const char* name;
    double c;
    PiMultiple pathOfO;
    PiMultiple area;
};

class WholeRollTest : public ::testing::TestWithParam<WholeRollCase> {};

TEST_P(WholeRollTest, PathOfOAndAreaAreExactMultiplesOfPi) {
    const WholeRollCase& c = GetParam();
    const RollFacts facts = Shape(c.c);
    EXPECT_TRUE(facts.isWhole());
    // Compared exactly on purpose: an angle that comes out of the decision as 121.99999999999999
    // must be reported as 122, or its lengths would have no exact form.
    EXPECT_EQ(facts.centralAngle(), c.c);
    const Measure path = facts.wholePath(RollPoint::O);
    // The exact value is optional, and dereferencing an empty one is undefined, so the test stops
    // here if it is absent.
    ASSERT_TRUE(path.exact.has_value());
    EXPECT_EQ(*path.exact, c.pathOfO);
    EXPECT_NEAR(path.decimal, c.pathOfO.value(), 1e-12);
    // With radius 2, O moves π in each quarter turn about A and B, and 2 times the central angle
    // in radians while rolling. For 60 degrees that is 2π + 2π/3 = 8π/3.
    EXPECT_NEAR(path.decimal, 2.0 * kPi + 2.0 * c.c * kPi / 180.0, 1e-12);
    ASSERT_TRUE(facts.area().total.exact.has_value());
    EXPECT_EQ(*facts.area().total.exact, c.area);
    // Two quarter discs of area π each, plus a rectangle of height 2 as long as the rolled arc.
    // For 60 degrees that is 2π + 4π/3 = 10π/3.
    EXPECT_NEAR(facts.area().total.decimal, 2.0 * kPi + 4.0 * c.c * kPi / 180.0, 1e-12);
    EXPECT_EQ(*facts.area().quarterDiscAboutA.exact, Pi(1));
    EXPECT_EQ(*facts.area().quarterDiscAboutB.exact, Pi(1));
    // The path of the whole roll is the path at its last step.
    EXPECT_EQ(facts.pathAt(RollPoint::O, 360).exact, path.exact);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WholeRollTest,
                         ::testing::Values(WholeRollCase{"60 degrees", 60, Pi(8, 3), Pi(10, 3)},
                                           WholeRollCase{"90 degrees", 90, Pi(3), Pi(4)},
                                           WholeRollCase{"120 degrees", 120, Pi(10, 3), Pi(14, 3)},
                                           WholeRollCase{"semicircle", 180, Pi(4), Pi(6)},
                                           WholeRollCase{"1 degree", 1, Pi(181, 90), Pi(91, 45)},
                                           WholeRollCase{"122 degrees (decided as "
                                                         "121.99999999999999)",
                                                         122, Pi(151, 45), Pi(212, 45)}),
                         testing::ByCaseName());

// A shape and a step with the phase expected there, the degrees already turned in it, and the last
// phase that is complete. The current phase can itself be complete: at step 210 of the 60 degree
// shape, the turn about A stands at 90 and counts as passed.
struct StepCase {
    const char* name;
    double theta;  // A's polar angle when decided
    int step;
    RollPhase phase;
    double turn;
    RollPhase lastPassed;  // Rest: none
};

class PhaseAtStepTest : public ::testing::TestWithParam<StepCase> {};

// The phase and its turn follow the step renderer's comparisons; a phase is passed once its
// whole turn is done.
TEST_P(PhaseAtStepTest, FollowsTheRenderersBoundaries) {
    const StepCase& c = GetParam();
    const RollFacts facts(DecidedAt(c.theta));
    EXPECT_EQ(facts.phaseAt(c.step), c.phase);
    EXPECT_EQ(facts.turnAt(c.step), c.turn);
    for (RollPhase phase : kRollPhases) {
        // This relies on Rest having a lower number than the four rolling phases, so that a case
        // with Rest expects none of them to be passed.
        EXPECT_EQ(facts.hasPassed(phase, c.step), PhaseNumber(phase) <= PhaseNumber(c.lastPassed))
            << "phase " << PhaseNumber(phase);
    }
}

using P = RollPhase;
// The boundaries are not symmetrical. For 60 degrees the phases end at 120, 210, 270 and 360.
// Steps 120 and 270 already belong to the next phase with a turn of 0, while step 210 still
// belongs to the turn about A, and rolling begins at 211 with a turn of 1. The semicircle has no
// turn about O, so at step 1 that phase is already passed. Steps outside the bar behave as 0 or
// 360.
INSTANTIATE_TEST_SUITE_P(
    Steps, PhaseAtStepTest,
    ::testing::Values(StepCase{"60 at 0", 120, 0, P::Rest, 0, P::Rest},
                      StepCase{"60 at 1", 120, 1, P::AboutO, 1, P::Rest},
                      StepCase{"60 at 119", 120, 119, P::AboutO, 119, P::Rest},
                      StepCase{"60 at 120", 120, 120, P::AboutA, 0, P::AboutO},
                      StepCase{"60 at 209", 120, 209, P::AboutA, 89, P::AboutO},
                      StepCase{"60 at 210", 120, 210, P::AboutA, 90, P::AboutA},
                      StepCase{"60 at 211", 120, 211, P::Rolling, 1, P::AboutA},
                      StepCase{"60 at 269", 120, 269, P::Rolling, 59, P::AboutA},
                      StepCase{"60 at 270", 120, 270, P::AboutB, 0, P::Rolling},
                      StepCase{"60 at 300", 120, 300, P::AboutB, 30, P::Rolling},
                      StepCase{"60 at 360", 120, 360, P::AboutB, 90, P::AboutB},
                      StepCase{"semicircle at 0", 0, 0, P::Rest, 0, P::Rest},
                      StepCase{"semicircle at 1", 0, 1, P::AboutA, 1, P::AboutO},
                      StepCase{"semicircle at 91", 0, 91, P::Rolling, 1, P::AboutA},
                      // startAngle 19.000000000000004: step 19 still tips about O, by 19.
                      StepCase{"19 at 19", 19, 19, P::AboutO, 19, P::AboutO},
                      StepCase{"19 at 20", 19, 20, P::AboutA, 1, P::AboutO},
                      // startAngle 12.999999999999998: step 13 already tips about A, by 0.
                      StepCase{"13 at 13", 13, 13, P::AboutA, 0, P::AboutO},
                      StepCase{"13 at 103", 13, 103, P::AboutA, 90, P::AboutA},
                      StepCase{"13 at 104", 13, 104, P::Rolling, 1, P::AboutA},
                      StepCase{"beyond the bar", 120, 400, P::AboutB, 90, P::AboutB},
                      StepCase{"before the bar", 120, -5, P::Rest, 0, P::Rest}),
    testing::ByCaseName());

TEST(RollFacts, PhasesTurnAboutTheirPivots) {
    const RollFacts facts = Shape(60);
    // The three arrays run parallel to kRollPhases and must keep its order. Each end is the
    // running sum of the turns: 120, then 120 + 90 = 210, then 270, then 360. The total is 360 for
    // any central angle c, since (180 - c) + 90 + c + 90 cancels c.
    const std::array<Pivot, 4> pivots{Pivot::O, Pivot::A, Pivot::RollingArc, Pivot::B};
    const std::array<double, 4> turns{120, 90, 60, 90};
    const std::array<double, 4> ends{120, 210, 270, 360};
    for (std::size_t i = 0; i < kRollPhases.size(); ++i) {
        const PhaseFacts& phase = facts.phase(kRollPhases[i]);
        EXPECT_EQ(phase.phase, kRollPhases[i]);
        EXPECT_EQ(phase.pivot, pivots[i]);
        EXPECT_EQ(phase.turn, turns[i]);
        EXPECT_EQ(phase.end, ends[i]);
    }
}

// Checks an arc by the name of its centre as well as by the centre's position, since the right
// spot under the wrong name would still be an error. Positions and lengths come from trigonometry
// and π and get a tolerance, while the angle must match exactly. The length is radius times angle
// in radians, so radius 2 through 60 degrees gives 2π/3.
void ExpectArc(const PathPiece& piece, RollPoint centre, Point at, double radius, double angle) {
    EXPECT_EQ(piece.kind, PathKind::Arc);
    EXPECT_EQ(piece.centre, centre);
    EXPECT_NEAR(piece.centreAt.x, at.x, 1e-12);
    EXPECT_NEAR(piece.centreAt.y, at.y, 1e-12);
    EXPECT_NEAR(piece.radius, radius, 1e-12);
    EXPECT_EQ(piece.angle, angle);
    EXPECT_NEAR(piece.length.decimal, radius * angle * kPi / 180.0, 1e-12);
}

// A point that is itself the pivot has a piece with that point as its own centre. Its length must
// be an exact zero, not a missing value, because sums over the phases stay exact only while every
// part is.
void ExpectStill(const PathPiece& piece, RollPoint point, Point at) {
    EXPECT_EQ(piece.kind, PathKind::Still);
    EXPECT_EQ(piece.centre, point);
    EXPECT_EQ(piece.centreAt, at);
    EXPECT_EQ(piece.length.exact, PiMultiple());
}

// 120°: A and B lie 4 sin 60° = 2√3 apart.
TEST(RollFacts, EveryPointsPathPhaseByPhase) {
    const RollFacts facts = Shape(120);
    const double chord = 2.0 * std::sqrt(3.0);
    // The length of the rolled arc, radius 2 times 120 degrees in radians. Rolling without
    // slipping moves the shape by just this much, which puts B on the ground at 4 + rolled.
    const double rolled = 2.0 * 2.0 * kPi / 3.0;
    const Point o0{2, 0}, a1{4, 0}, b3{4 + rolled, 0};
    const PhaseFacts& tipO = facts.phase(RollPhase::AboutO);
    const PhaseFacts& tipA = facts.phase(RollPhase::AboutA);
    const PhaseFacts& roll = facts.phase(RollPhase::Rolling);
    const PhaseFacts& tipB = facts.phase(RollPhase::AboutB);

    ExpectStill(tipO.path(RollPoint::O), RollPoint::O, o0);
    ExpectArc(tipO.path(RollPoint::A), RollPoint::O, o0, 2, 60);
    ExpectArc(tipO.path(RollPoint::B), RollPoint::O, o0, 2, 60);
    EXPECT_EQ(tipO.path(RollPoint::A).length.exact, Pi(2, 3));

    ExpectArc(tipA.path(RollPoint::O), RollPoint::A, a1, 2, 90);
    ExpectStill(tipA.path(RollPoint::A), RollPoint::A, a1);
    ExpectArc(tipA.path(RollPoint::B), RollPoint::A, a1, chord, 90);
    EXPECT_EQ(tipA.path(RollPoint::O).length.exact, Pi(1));
    // The radius here is 2√3, so the quarter turn is √3π long. That is no rational multiple of π
    // and cannot be held as a PiMultiple.
    EXPECT_FALSE(tipA.path(RollPoint::B).length.exact.has_value());

    const PathPiece& segment = roll.path(RollPoint::O);
    EXPECT_EQ(segment.kind, PathKind::Segment);
    // The quarter turn about A has brought O straight above it, at the height of the radius. O
    // then keeps that height while the arc rolls beneath it.
    EXPECT_EQ(segment.from, (Point{4, 2}));
    EXPECT_NEAR(segment.to.x, 4 + rolled, 1e-12);
    EXPECT_EQ(segment.to.y, 2);
    EXPECT_EQ(segment.length.exact, Pi(4, 3));
    for (RollPoint point : {RollPoint::A, RollPoint::B}) {
        const PathPiece& cycloid = roll.path(point);
        EXPECT_EQ(cycloid.kind, PathKind::Cycloid);
        EXPECT_EQ(cycloid.angle, 120);
        // A point on a rolling circle of radius r travels 4r(1 - cos(t/2)) over a turn t from the
        // moment it touches the ground. With r = 2 and t = 120 degrees that is 8 x (1 - 0.5) = 4.
        // A leaves the ground and B arrives there, so their curves mirror each other and have
        // equal length.
        EXPECT_NEAR(cycloid.length.decimal, 8.0 * (1.0 - std::cos(kPi / 3.0)), 1e-12);
        EXPECT_FALSE(cycloid.length.exact.has_value());
    }

    ExpectArc(tipB.path(RollPoint::O), RollPoint::B, b3, 2, 90);
    ExpectArc(tipB.path(RollPoint::A), RollPoint::B, b3, chord, 90);
    ExpectStill(tipB.path(RollPoint::B), RollPoint::B, b3);
}

// 60° at step 300: π about A, 2π/3 rolled, and a third of the quarter turn about B.
TEST(RollFacts, PathSoFarAddsTheTurnDoneInThePhase) {
    const RollFacts facts = Shape(60);
    EXPECT_EQ(facts.pathAt(RollPoint::O, 0).exact, PiMultiple());
    EXPECT_EQ(facts.pathAt(RollPoint::O, 119).exact, PiMultiple());
    // Step 165 is 45 degrees into the turn about A, half of a quarter turn of length π. Up to step
    // 120 O is the pivot and adds nothing.
    EXPECT_EQ(facts.pathAt(RollPoint::O, 165).exact, Pi(1, 2));
    EXPECT_EQ(facts.pathAt(RollPoint::O, 240).exact, Pi(4, 3));
    EXPECT_EQ(facts.pathAt(RollPoint::O, 300).exact, Pi(2));
    EXPECT_EQ(facts.pathAt(RollPoint::A, 60).exact, Pi(2, 3));
    // A's and B's cycloids have no exact length: neither has the path once they are rolled.
    EXPECT_FALSE(facts.pathAt(RollPoint::A, 240).exact.has_value());
    // Step 240 is 30 degrees into the rolling that begins at 210, and the formula takes half of
    // that turn, hence 15.
    const double halfRolled = 8.0 * (1.0 - std::cos(15.0 * kPi / 180.0));
    EXPECT_NEAR(facts.pathAt(RollPoint::A, 240).decimal, 4.0 * kPi / 3.0 + halfRolled, 1e-12);
    // B comes down to the ground: the second half of its cycloid is the first half of A's.
    const double bWhole = facts.phase(RollPhase::Rolling).path(RollPoint::B).length.decimal;
    // B has already moved in the turns about O and A. Subtracting that leaves its rolling alone,
    // so it can be compared with the cycloid.
    const double bBefore = facts.pathAt(RollPoint::B, 210).decimal;
    EXPECT_NEAR(facts.pathAt(RollPoint::B, 240).decimal - bBefore, bWhole - halfRolled, 1e-12);
    for (RollPoint point : kRollPoints) {
        EXPECT_NEAR(facts.pathAt(point, 360).decimal, facts.wholePath(point).decimal, 1e-12);
    }
}

// A central angle that is not a whole number of degrees has no exact segment, and so no exact
// path of O; the quarter turns about A and B still have theirs.
TEST(RollFacts, ANonWholeAngleIsWorkedInDecimals) {
    const RollFacts facts(DecidedAt(60.5));
    EXPECT_FALSE(facts.isWhole());
    EXPECT_DOUBLE_EQ(facts.centralAngle(), 119.5);
    // 119.5 degrees of arc at radius 2, the one part of O's path here without an exact form.
    const double rolled = 2.0 * 119.5 * kPi / 180.0;
    EXPECT_EQ(facts.phase(RollPhase::AboutA).path(RollPoint::O).length.exact, Pi(1));
    EXPECT_FALSE(facts.phase(RollPhase::Rolling).path(RollPoint::O).length.exact.has_value());
    EXPECT_FALSE(facts.wholePath(RollPoint::O).exact.has_value());
    EXPECT_NEAR(facts.wholePath(RollPoint::O).decimal, 2.0 * kPi + rolled, 1e-12);
    EXPECT_FALSE(facts.area().total.exact.has_value());
    EXPECT_NEAR(facts.area().total.decimal, 2.0 * kPi + 2.0 * rolled, 1e-12);
    // The turn about O ends at 60.5, between two steps: step 60 is still in it, and step 61 is
    // half a degree into the turn about A.
    EXPECT_EQ(facts.phaseAt(60), RollPhase::AboutO);
    EXPECT_EQ(facts.phaseAt(61), RollPhase::AboutA);
    EXPECT_NEAR(facts.turnAt(61), 0.5, 1e-12);
}

}  // namespace
}  // namespace korvanto
