// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The facts of the roll against the poses the step renderer draws: every length and the area
// measured again along the poses themselves, at 200 sub-steps a degree.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/RollFacts.h"
#include "playback/StepRenderer.h"
#include "scene/Rotation.h"
#include "support/CaseName.h"
#include "support/DecidedShape.h"

namespace korvanto {
namespace {

constexpr int kSubSteps = 200;  // a degree

// The pose at a step q that need not be whole, by phase, composed as the renderer composes it.
Figure PhasePose(const FigureState& state, RollPhase phase, double q) {
    const Figure& start = state.startFigure;
    switch (phase) {
        case RollPhase::Rest:
        case RollPhase::AboutO:
            return RotateFigure(start, start.o, (-q / 180.0) * state.pi);
        case RollPhase::AboutA: {
            const Figure tipped =
                RotateFigure(start, start.o, state.pi * (-state.startAngle / 180.0));
            return RotateFigure(tipped, tipped.a, state.pi * (-(q - state.startAngle) / 180.0));
        }
        case RollPhase::Rolling:
            return RollingPose(state, q);
        case RollPhase::AboutB: {
            const Figure rolled = RollingPose(state, 270.0);
            return RotateFigure(rolled, rolled.b, ((270.0 - q) / 180.0) * state.pi);
        }
    }
    return start;
}

// The phase the renderer draws at q.
RollPhase PhaseOf(const FigureState& state, double q) {
    if (q == 0.0) {
        return RollPhase::Rest;
    }
    if (q < state.startAngle) {
        return RollPhase::AboutO;
    }
    if (q <= state.rollStartStep) {
        return RollPhase::AboutA;
    }
    return q >= 270.0 ? RollPhase::AboutB : RollPhase::Rolling;
}

Point PointOf(const Figure& figure, RollPoint point) {
    switch (point) {
        case RollPoint::O:
            return figure.o;
        case RollPoint::A:
            return figure.a;
        case RollPoint::B:
            return figure.b;
    }
    return figure.o;
}

double Distance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

// What the poses give: each point's length in each phase, and O's path as a polygon.
struct Measured {
    std::array<std::array<double, 3>, 4> lengths{};  // [phase - 1][point]
    std::vector<Point> pathOfO;
};

Measured MeasureAlongThePoses(const FigureState& state) {
    const std::array<double, 5> bounds{0.0, state.startAngle, state.rollStartStep, 270.0, 360.0};
    Measured measured;
    for (std::size_t i = 0; i < kRollPhases.size(); ++i) {
        const double from = bounds[i], to = bounds[i + 1];
        const int n = static_cast<int>(std::ceil((to - from) * kSubSteps));
        Figure before = PhasePose(state, kRollPhases[i], from);
        measured.pathOfO.push_back(before.o);
        for (int k = 1; k <= n; ++k) {
            const Figure pose = PhasePose(state, kRollPhases[i], from + (to - from) * k / n);
            for (RollPoint point : kRollPoints) {
                measured.lengths[i][static_cast<std::size_t>(point)] +=
                    Distance(PointOf(before, point), PointOf(pose, point));
            }
            measured.pathOfO.push_back(pose.o);
            before = pose;
        }
    }
    return measured;
}

// The polygon closes along the ground, from O's last place back to its first.
double ShoelaceArea(const std::vector<Point>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2.0;
}

// Within 1e-6 of `expected`; a point that stands still must not move at all.
void ExpectClose(double measured, double expected) {
    EXPECT_NEAR(measured, expected, 1e-6 * expected);
}

struct AngleCase {
    const char* name;
    double c;  // the central angle, degrees
    PiMultiple pathOfO;
    PiMultiple area;
};

class RollPathsTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RollPathsTest, LengthsAndAreaAreThoseOfThePoses) {
    const AngleCase& c = GetParam();
    const testing::DecidedShape lesson(180.0 - c.c);
    const FigureState& state = lesson.state();
    const RollFacts facts(state);
    ASSERT_TRUE(facts.isWhole());
    ASSERT_EQ(facts.centralAngle(), c.c);
    const Measured measured = MeasureAlongThePoses(state);

    for (std::size_t i = 0; i < kRollPhases.size(); ++i) {
        for (RollPoint point : kRollPoints) {
            SCOPED_TRACE("phase " + std::to_string(i + 1) + ", point " +
                         "OAB"[static_cast<std::size_t>(point)]);
            const Measure& length = facts.phase(kRollPhases[i]).path(point).length;
            const double along = measured.lengths[i][static_cast<std::size_t>(point)];
            ExpectClose(along, length.decimal);
            if (length.exact) {
                ExpectClose(along, length.exact->value());
            }
        }
    }
    for (RollPoint point : kRollPoints) {
        double along = 0.0;
        for (const auto& phase : measured.lengths) {
            along += phase[static_cast<std::size_t>(point)];
        }
        ExpectClose(along, facts.wholePath(point).decimal);
    }

    const Measure path = facts.wholePath(RollPoint::O);
    ASSERT_TRUE(path.exact.has_value());
    EXPECT_EQ(*path.exact, c.pathOfO);
    double alongO = 0.0;
    for (const auto& phase : measured.lengths) {
        alongO += phase[0];
    }
    ExpectClose(alongO, c.pathOfO.value());

    const AreaFacts& area = facts.area();
    ASSERT_TRUE(area.total.exact.has_value());
    EXPECT_EQ(*area.total.exact, c.area);
    const double shoelace = ShoelaceArea(measured.pathOfO);
    ExpectClose(shoelace, area.total.decimal);
    ExpectClose(shoelace, c.area.value());
}

// The path so far at every whole step is the length along the renderer's poses up to it.
TEST_P(RollPathsTest, PathSoFarIsThatOfThePosesAtEveryStep) {
    const testing::DecidedShape lesson(180.0 - GetParam().c);
    const FigureState& state = lesson.state();
    const RollFacts facts(state);
    std::array<double, 3> along{};
    Figure before = state.startFigure;
    for (int k = 1; k <= 360 * kSubSteps; ++k) {
        const double q = static_cast<double>(k) / kSubSteps;
        const Figure pose = PhasePose(state, PhaseOf(state, q), q);
        for (RollPoint point : kRollPoints) {
            along[static_cast<std::size_t>(point)] +=
                Distance(PointOf(before, point), PointOf(pose, point));
        }
        before = pose;
        if (k % kSubSteps == 0) {
            const int step = k / kSubSteps;
            for (RollPoint point : kRollPoints) {
                const double expected = facts.pathAt(point, step).decimal;
                // A sub-step across the end of a phase cuts its corner by a hair.
                EXPECT_NEAR(along[static_cast<std::size_t>(point)], expected,
                            1e-6 * expected + 1e-12)
                    << "step " << step << ", point "
                    << "OAB"[static_cast<std::size_t>(point)];
            }
        }
    }
}

PiMultiple Pi(long long numerator, long long denominator = 1) {
    return PiMultiple::Of(numerator, denominator);
}

INSTANTIATE_TEST_SUITE_P(CentralAngles, RollPathsTest,
                         ::testing::Values(AngleCase{"1 degree", 1, Pi(181, 90), Pi(91, 45)},
                                           AngleCase{"45 degrees", 45, Pi(5, 2), Pi(3)},
                                           AngleCase{"60 degrees", 60, Pi(8, 3), Pi(10, 3)},
                                           AngleCase{"90 degrees", 90, Pi(3), Pi(4)},
                                           AngleCase{"120 degrees", 120, Pi(10, 3), Pi(14, 3)},
                                           AngleCase{"179 degrees", 179, Pi(359, 90), Pi(269, 45)},
                                           AngleCase{"semicircle", 180, Pi(4), Pi(6)}),
                         testing::ByCaseName());

}  // namespace
}  // namespace korvanto
