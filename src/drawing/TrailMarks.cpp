/*
 * Stamps a pose's three points as dots, reading the trail boxes afresh at each call. Box 3 goes
 * first with small dots at all three points; a wide dot from box 0, 1 or 2 then covers its small
 * one in the same colour.
 */
#include "drawing/TrailMarks.h"

namespace korvanto {

void DrawTrailMarks(Scene& scene, const Figure& figure) {
    DrawingSurface& surface = scene.surface;
    const Color colorO = PaletteColor(13);
    const Color colorA = PaletteColor(4);
    const Color colorB = PaletteColor(2);
    const auto dot = [&](Point p, Color color) {
        surface.DrawDot(static_cast<float>(p.x), static_cast<float>(p.y), color);
    };

    if (scene.trails.trailChecked(3)) {
        surface.SetPenWidth(3);
        dot(figure.o, colorO);
        dot(figure.a, colorA);
        dot(figure.b, colorB);
    }
    if (scene.trails.trailChecked(0)) {
        surface.SetPenWidth(10);
        dot(figure.o, colorO);
    }
    if (scene.trails.trailChecked(1)) {
        surface.SetPenWidth(10);
        dot(figure.a, colorA);
    }
    if (scene.trails.trailChecked(2)) {
        surface.SetPenWidth(10);
        dot(figure.b, colorB);
    }
    // Resets the width whichever boxes were checked, so no dot width carries over.
    surface.SetPenWidth(1);
}

}  // namespace korvanto
