// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "scene/Color.h"

namespace korvanto {

// Drawing in world coordinates over two pictures: a persistent layer, and the visible picture
// that the window shows. Every drawing operation paints the visible picture, and the persistent
// layer too while the persistent mode is on. Coordinates, radii and angles are narrowed to float
// here; callers compute in double.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // The client area's top-left corner shows (left, top), its bottom-right (right, bottom).
    virtual void SetScale(double left, double top, double right, double bottom) = 0;
    virtual float ClientWidth() const = 0;
    virtual float ClientHeight() const = 0;

    // Fills both pictures with the colour, which later clears paint.
    virtual void SetBackground(Color color) = 0;
    // Mode off: the visible picture becomes the persistent layer. Mode on: both become background.
    virtual void Clear() = 0;
    virtual void SetPersistent(bool on) = 0;
    // Brings the window up to date with the visible picture at once.
    virtual void Repaint() = 0;

    virtual void SetPenWidth(int pixels) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, Color color) = 0;
    virtual void FillBox(float x1, float y1, float x2, float y2, Color color) = 0;
    // Counter-clockwise (y up) from start to end, radians; an end below the start passes angle 0.
    virtual void DrawArc(float cx, float cy, float radius, Color color, float start, float end) = 0;
    // A filled round dot, pen width across.
    virtual void DrawDot(float x, float y, Color color) = 0;

    virtual void SetTextColor(Color color) = 0;
    virtual void SetFontSize(float points) = 0;
    virtual void SetFontName(const std::string& name) = 0;
    // Top-left corner of the next printed text.
    virtual void SetTextPosition(float x, float y) = 0;
    // Without a background box.
    virtual void PrintText(const std::string& text) = 0;
};

}  // namespace korvanto
