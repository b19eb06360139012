// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/SectorDrawing.h"

#include <cmath>

#include "geometry/Angles.h"
#include "scene/StepColor.h"

namespace korvanto {

// Paints one pose of the sector from its three vertices: the arc and radii first, then the vertex
// dots over the line ends, then the labels. Pen width, font and text colour are settings that stay
// on the surface, so each group sets its own before drawing.
void DrawSector(Scene& scene, const Figure& figure, double colorStep) {
    DrawingSurface& surface = scene.surface;
    const double pi = scene.state.pi;
    const Point o = figure.o;
    const Point a = figure.a;
    const Point b = figure.b;
    const auto f = [](double v) { return static_cast<float>(v); };

    const Color color = StepColor(colorStep);
    const double radius = std::sqrt((o.x - a.x) * (o.x - a.x) + (o.y - a.y) * (o.y - a.y));
    const double m = MeasureAngle(b, o, a, pi);
    // Only whole degrees are swept: a measured 60.7 becomes 60, so the arc can stop just under one
    // degree short of B.
    const double sweep = (std::floor(m) / 180.0) * pi;
    const double start = ArcStartAngle(figure, pi);
    double end = start + sweep;
    // Keeps the end angle within one turn. A start of 5.5 and a sweep of 1.0 give 6.5, which
    // becomes about 0.22; DrawArc takes an end below the start as passing angle 0.
    if (end > 2.0 * pi) {
        end = end - 2.0 * pi;
    }

    surface.SetPenWidth(4);
    surface.DrawArc(f(o.x), f(o.y), f(radius), color, f(start), f(end));
    surface.DrawLine(f(o.x), f(o.y), f(a.x), f(a.y), color);
    surface.DrawLine(f(o.x), f(o.y), f(b.x), f(b.y), color);

    surface.SetPenWidth(5);
    surface.DrawDot(f(o.x), f(o.y), kBlack);
    surface.DrawDot(f(a.x), f(a.y), kBlack);
    surface.DrawDot(f(b.x), f(b.y), kBlack);

    surface.SetPenWidth(1);
    surface.SetFontSize(20.0f);
    surface.SetFontName(kLabelFontName);
    surface.SetTextColor(color);
    surface.SetTextPosition(f(o.x + 0.1), f(o.y));
    surface.PrintText("O");
    surface.SetTextPosition(f(a.x - 0.5), f(a.y));
    surface.PrintText("A");
    surface.SetTextPosition(f(b.x + 0.1), f(b.y));
    surface.PrintText("B");
}

}  // namespace korvanto
