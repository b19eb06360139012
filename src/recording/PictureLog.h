// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "scene/DrawingSurface.h"

namespace korvanto {

// Passes every call on to the surface the window shows, and keeps the drawing calls that make
// its visible picture now (the persistent layer's and the frame's), each with the pen, text
// and scale it was drawn with. Replaying them onto another surface draws the same picture
// there, for instance on a vector device that no pixel picture can stand in for.
class PictureLog final : public DrawingSurface {
  public:
    explicit PictureLog(DrawingSurface& shown) : shown_(shown) {}

    // Draws the picture of the shown surface onto `target`: its scale, its background, then
    // every drawing call that is visible in the order they were made.
    void Replay(DrawingSurface& target) const;
    // Draws the shown surface's whole state onto `target`, which has just been given new pictures
    // at another device pixel ratio: the persistent layer as a layer, the frame over it, and the
    // pen, text and mode the next call expects. The lesson goes on there as if nothing happened.
    void Restore(DrawingSurface& target) const;
    // The shown surface was given new, empty pictures behind the log's back (a resize).
    void Forget();
    std::size_t visibleCalls() const { return visible_.size(); }
    // The world the picture shows: the scale its calls were drawn with.
    struct WorldWindow {
        double left = 0.0;
        double top = 0.0;
        double right = 1.0;
        double bottom = -1.0;
    };
    WorldWindow worldWindow() const;

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return shown_.ClientWidth(); }
    float ClientHeight() const override { return shown_.ClientHeight(); }
    void SetBackground(Color color) override;
    void Clear() override;
    void SetPersistent(bool on) override;
    void Repaint() override { shown_.Repaint(); }
    void SetPenWidth(int pixels) override;
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
    void FillBox(float x1, float y1, float x2, float y2, Color color) override;
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override;
    void DrawDot(float x, float y, Color color) override;
    void SetTextColor(Color color) override;
    void SetFontSize(float points) override;
    void SetFontName(const std::string& name) override;
    void SetTextPosition(float x, float y) override;
    void PrintText(const std::string& text) override;

  private:
    struct Scale {
        double left = 0.0;
        double top = 0.0;
        double right = 1.0;
        double bottom = -1.0;
        bool operator==(const Scale&) const = default;
    };
    struct Drawn {
        enum class Op { Line, Box, Arc, Dot, Text };
        Op op = Op::Line;
        float n[6] = {};
        Color color;
        int penWidth = 1;
        Scale scale;
        // Text only: what decides its face and place.
        float fontSize = 0.0f;  // 0 and empty: never set, the surface default
        std::string fontName;
        std::string text;
        bool persistent = false;  // drawn into the persistent layer too
    };

    static Drawn Shape(Drawn::Op op, Color color, std::initializer_list<float> numbers);
    static void Draw(const Drawn& drawn, DrawingSurface& target);
    Scale FirstScale() const;
    void Keep(Drawn drawn);

    DrawingSurface& shown_;
    std::vector<Drawn> persistent_;
    std::vector<Drawn> visible_;
    Color background_ = kWhite;
    Scale scale_;
    bool persistentMode_ = false;
    int penWidth_ = 1;
    Color textColor_ = kBlack;
    float fontSize_ = 0.0f;
    std::string fontName_;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
};

}  // namespace korvanto
