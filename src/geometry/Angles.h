// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/Figure.h"

namespace korvanto {

// The angle at `vertex` between the rays to p1 and p2 in whole degrees, positive when p1 lies
// counter-clockwise of p2. Angles within about 0.18 degrees of 0 or of 180 both give 180.
double MeasureAngle(Point p1, Point vertex, Point p2, double pi);

// Polar angle of A about O in radians, in [0, 2*pi), with the same-height rules that settle the
// poses MeasureAngle cannot tell apart.
double ArcStartAngle(const Figure& figure, double pi);

}  // namespace korvanto
