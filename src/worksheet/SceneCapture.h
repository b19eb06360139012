// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "geometry/Figure.h"
#include "scene/DrawingSurface.h"

namespace korvanto {

// One sector as the lesson drew it: its arc (centre, radius, angles as drawn) and its radii.
struct CapturedSector {
    Figure figure;  // O and A from the first radius, B from the second
    Point centre;
    double radius = 0.0;
    double start = 0.0;  // radians, counter-clockwise with y up
    double end = 0.0;    // below `start` when the arc passes angle 0
    Color color;
};

// One trail mark: which point it samples and whether it is the dotted display's.
struct CapturedMark {
    Point at;
    int point = 0;  // 0 O, 1 A, 2 B
    bool dotted = false;
};

// A surface that keeps what the lesson's visible picture shows as sectors and trail marks, in
// world units, rather than as pixels: the sectors that its persistent layer and its frame drew,
// in the order drawn, and the trail marks. The ground and the labels it leaves out. It reads
// the drawing routines' calls as they make them: an arc and the two radii after it are a
// sector; a dot in a trail's colour is a trail mark.
class SceneCapture final : public DrawingSurface {
  public:
    SceneCapture(float width, float height) : width_(width), height_(height) {}

    const std::vector<CapturedSector>& sectors() const { return visible_.sectors; }
    const std::vector<CapturedMark>& marks() const { return visible_.marks; }

    void SetScale(double, double, double, double) override {}
    float ClientWidth() const override { return width_; }
    float ClientHeight() const override { return height_; }
    void SetBackground(Color) override;
    void Clear() override;
    void SetPersistent(bool on) override { persistentMode_ = on; }
    void Repaint() override {}
    void SetPenWidth(int pixels) override { penWidth_ = pixels; }
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
    void FillBox(float, float, float, float, Color) override {}
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override;
    void DrawDot(float x, float y, Color color) override;
    void SetTextColor(Color) override {}
    void SetFontSize(float) override {}
    void SetFontName(const std::string&) override {}
    void SetTextPosition(float, float) override {}
    void PrintText(const std::string&) override {}

  private:
    struct Picture {
        std::vector<CapturedSector> sectors;
        std::vector<CapturedMark> marks;
    };

    float width_;
    float height_;
    Picture persistent_;
    Picture visible_;
    bool persistentMode_ = false;
    int penWidth_ = 1;
    CapturedSector building_;
    int radiiToCome_ = 0;  // of the sector whose arc came last
};

}  // namespace korvanto
