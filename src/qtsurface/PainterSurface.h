// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QSize>

#include "pixels/ViewMapping.h"
#include "scene/DrawingSurface.h"

class QPainter;

namespace korvanto {

// Draws straight onto any QPainter (an SVG, a PDF, a printer, a picture) in the logical pixels
// of a client area of `size`, with the shapes the window's surface gives them: round caps on
// lines and arcs, square outlines on boxes, one pixel for a dot of pen width 1, and text placed
// and sized as on a 96 dpi screen. The painter's own transform maps the client area onto its
// device. Text becomes outlines, so that the picture needs no font where it is opened.
//
// A device painted on has no layer to go back to: Clear paints the background over everything,
// and SetPersistent changes nothing. Replay a PictureLog onto it rather than running the
// handlers that clear.
class PainterSurface final : public DrawingSurface {
  public:
    PainterSurface(QPainter& painter, QSize size);

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return static_cast<float>(view_.logicalWidth()); }
    float ClientHeight() const override { return static_cast<float>(view_.logicalHeight()); }
    void SetBackground(Color color) override;
    void Clear() override;
    void SetPersistent(bool) override {}
    void Repaint() override {}
    void SetPenWidth(int pixels) override;
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
    void FillBox(float x1, float y1, float x2, float y2, Color color) override;
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override;
    void DrawDot(float x, float y, Color color) override;
    void SetTextColor(Color color) override { textColor_ = color; }
    void SetFontSize(float points) override;
    void SetFontName(const std::string& name) override;
    void SetTextPosition(float x, float y) override;
    void PrintText(const std::string& text) override;

  private:
    QPointF WorldToPixel(double x, double y) const;

    QPainter& painter_;
    ViewMapping view_;  // at a device pixel ratio of 1: the painter's transform does the rest
    int penWidth_ = 1;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    QFont font_;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
};

}  // namespace korvanto
