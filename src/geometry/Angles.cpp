// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/Angles.h"

#include <cmath>

namespace korvanto {

namespace {

double Distance(Point p, Point q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

}  // namespace

double MeasureAngle(Point p1, Point vertex, Point p2, double pi) {
    double d1 = Distance(vertex, p2);
    const double d2 = Distance(p2, p1);
    double d3 = Distance(p1, vertex);
    // A zero-length ray would divide by zero below. With all three points equal, d2 is 0, c
    // becomes about 50 and the result is 180.
    if (d1 * d3 == 0.0) {
        d1 = 0.001;
        d3 = 0.1;
    }
    const double c = (d1 * d1 + d3 * d3 - d2 * d2) / ((2.0 * d1) * d3);
    if (1.0 - c * c > 0.00001) {
        // This is the arc cosine of c written with atan: c = 0.5 gives 60 degrees.
        const double angle = pi / 2.0 - std::atan(c / std::sqrt(1.0 - c * c));
        double degrees = std::floor(angle * 180.0 / pi + 0.5);
        const double x1 = p1.x, y1 = p1.y, x0 = vertex.x, y0 = vertex.y, x2 = p2.x, y2 = p2.y;
        const double orientation = x1 * y0 + x0 * y2 + x2 * y1 - x1 * y2 - x0 * y1 - x2 * y0;
        if (orientation < 0.0) {
            degrees = -degrees;
        }
        return degrees;
    }
    return 180.0;
}

double ArcStartAngle(const Figure& figure, double pi) {
    const Point o = figure.o;
    const Point a = figure.a;
    const double h = std::floor(1000.0 * a.y) / 1000.0;
    double start = 0.0;
    if (h == o.y) {
        start = (a.x - o.x >= 0.0) ? 0.0 : pi;
    } else {
        // The reference point is level with O, so the result is A's signed polar angle while O
        // lies left of x = 30; -90 becomes 3*pi/2 below.
        const double m = MeasureAngle(a, o, Point{30.0, o.y}, pi);
        start = (m / 180.0) * pi;
        if (start < 0.0) {
            start = start + 2.0 * pi;
        }
    }
    // Runs last and overrides the pi chosen above: with A level with B the start is 0, even left
    // of O.
    if (h == figure.b.y) {
        start = 0.0;
    }
    return start;
}

}  // namespace korvanto
