// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "scene/DrawingSurface.h"

namespace korvanto {

// A surface that writes what is drawn on it as an SVG document: lines, boxes, arcs and dots as
// shapes, labels as text in a list of faces, so that a worksheet's author can search and edit
// them. The client area is `width` by `height` logical pixels, which the document keeps as its
// user units and sizes in millimetres as on a 96 dpi screen. Every front end writes its SVG
// through here, so the files of the same picture are the same.
class SvgWriter final : public DrawingSurface {
  public:
    SvgWriter(int width, int height, std::string title);

    // The whole document, as drawn so far.
    std::string Document() const;

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return static_cast<float>(width_); }
    float ClientHeight() const override { return static_cast<float>(height_); }
    void SetBackground(Color color) override;
    // Everything drawn so far is covered by the background: it goes.
    void Clear() override;
    void SetPersistent(bool) override {}
    void Repaint() override {}

    void SetPenWidth(int pixels) override;
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
    void FillBox(float x1, float y1, float x2, float y2, Color color) override;
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override;
    void DrawDot(float x, float y, Color color) override;
    void SetTextColor(Color color) override { textColor_ = color; }
    void SetFontSize(float points) override { fontPoints_ = points; }
    void SetFontName(const std::string& name) override { fontName_ = name; }
    void SetTextPosition(float x, float y) override;
    void PrintText(const std::string& text) override;

  private:
    double X(double x) const;
    double Y(double y) const;

    int width_;
    int height_;
    std::string title_;
    std::string body_;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = -1.0;
    Color background_ = kWhite;
    int penWidth_ = 1;
    Color textColor_ = kBlack;
    float fontPoints_ = 0.0f;
    std::string fontName_;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
};

}  // namespace korvanto
