// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/TrailMarks.h"

namespace korvanto {

// Stamps dots at the vertices of one pose, reading the boxes afresh on each call. The boxes are
// independent: with Dotted and A both checked, A gets a dot 3 wide and then one 10 wide in the
// same colour, which covers it. With no box checked, nothing is painted, but the pen width is
// still reset.
void DrawTrailMarks(Scene& scene, const Figure& figure) {
    DrawingSurface& surface = scene.surface;
    const Color colorO = PaletteColor(PaletteIndex::Magenta);
    const Color colorA = PaletteColor(PaletteIndex::Red);
    const Color colorB = PaletteColor(PaletteIndex::Green);
    const auto dot = [&](Point p, Color color) {
        surface.DrawDot(static_cast<float>(p.x), static_cast<float>(p.y), color);
    };

    if (scene.trails.trailChecked(TrailBox::Dotted)) {
        surface.SetPenWidth(3);
        dot(figure.o, colorO);
        dot(figure.a, colorA);
        dot(figure.b, colorB);
    }
    if (scene.trails.trailChecked(TrailBox::O)) {
        surface.SetPenWidth(10);
        dot(figure.o, colorO);
    }
    if (scene.trails.trailChecked(TrailBox::A)) {
        surface.SetPenWidth(10);
        dot(figure.a, colorA);
    }
    if (scene.trails.trailChecked(TrailBox::B)) {
        surface.SetPenWidth(10);
        dot(figure.b, colorB);
    }
    surface.SetPenWidth(1);
}

}  // namespace korvanto
