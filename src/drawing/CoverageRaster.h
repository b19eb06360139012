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

}  // namespace korvanto
