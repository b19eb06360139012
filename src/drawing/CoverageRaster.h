// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

#include "drawing/Color.h"

namespace korvanto {

// Anti-aliased shapes written straight into an RGB32 picture, in device pixels, touching only
// the pixels inside `clip`. Each pixel takes the colour by its coverage, estimated from the
// distance of its centre to the shape's outline over one pixel. A frame is mostly dots and short
// thick strokes, which these draw for a fraction of a painter path's cost, and their work shrinks
// with the clip when only a part of the picture is redrawn.

// The disc of `radius` about `centre`.
void FillDisc(QImage& image, QPointF centre, double radius, Color color, QRect clip);

// The segment from p to q, `width` wide with round caps.
void StrokeSegment(QImage& image, QPointF p, QPointF q, double width, Color color, QRect clip);

// The arc of the circle of `radius` about `centre` from `startDegrees` through `spanDegrees`,
// counter-clockwise on the screen (y down), `width` wide with round caps.
void StrokeArc(QImage& image, QPointF centre, double radius, double startDegrees,
               double spanDegrees, double width, Color color, QRect clip);

// The colour through `mask`, whose alpha is the coverage, with its top-left pixel at `topLeft`.
void FillMask(QImage& image, const QImage& mask, QPoint topLeft, Color color, QRect clip);

}  // namespace korvanto
