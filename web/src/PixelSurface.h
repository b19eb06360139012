// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/DrawCall.h"
#include "drawing/DrawingSurface.h"
#include "drawing/PixelRect.h"
#include "drawing/PixelView.h"
#include "drawing/ViewMapping.h"

namespace korvanto {

// The page's picture as two pixel buffers in the module's memory, the persistent layer and the
// visible picture, drawn by the coverage rasteriser; the page puts only what changed onto its
// canvas. Labels are blended from glyph masks that the browser renders once per text and font.
//
// Calls made with the persistent mode off are kept from one clear to the next and drawn when
// the picture is brought up to date: restored from the layer and redrawn only where the calls
// differ from those the picture shows, which gives exactly the picture of drawing them all.
class PixelSurface final : public DrawingSurface {
  public:
    // New, background-filled pictures for a new client size in CSS pixels; the scale stays.
    void Resize(int cssWidth, int cssHeight, double devicePixelRatio);
    const ViewMapping& view() const { return view_; }
    int cssWidth() const { return view_.logicalWidth(); }
    int cssHeight() const { return view_.logicalHeight(); }
    // World point under a CSS pixel of the picture, with the scale in force.
    void PixelToWorld(double px, double py, double& x, double& y) const;

    // Draws what is pending and puts every changed rectangle onto the page's canvas.
    void Present();

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return static_cast<float>(view_.logicalWidth()); }
    float ClientHeight() const override { return static_cast<float>(view_.logicalHeight()); }
    void SetBackground(Color color) override;
    void Clear() override;
    void SetPersistent(bool on) override { persistentMode_ = on; }
    void Repaint() override { Present(); }
    void SetPenWidth(int pixels) override { penWidth_ = pixels < 1 ? 1 : pixels; }
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
    void FillBox(float x1, float y1, float x2, float y2, Color color) override;
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override;
    void DrawDot(float x, float y, Color color) override;
    void SetTextColor(Color color) override { textColor_ = color; }
    void SetFontSize(float points) override { fontPoints_ = points; }
    void SetFontName(const std::string& name) override { fontName_ = name; }
    void SetTextPosition(float x, float y) override {
        textX_ = x;
        textY_ = y;
    }
    void PrintText(const std::string& text) override;

  private:
    struct Picture {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
        PixelView View() { return {pixels.data(), width, height, width}; }
    };
    struct Mask {
        std::vector<std::uint32_t> coverage;  // alpha only
        int width = 0;
        int height = 0;
        PixelPoint offset;  // of its top-left corner from the baseline origin, logical
    };
    using TextKey = std::tuple<std::string, double, std::string>;

    void Add(DrawCall call);
    void Draw(const DrawCall& call, Picture& picture, const PixelRect& clip);
    void BringUpToDate();
    void Fill(Picture& picture, Color color);
    void Restore(const PixelRect& rect);
    void Damage(const PixelRect& rect);
    void DamageEverything();
    void ForgetCalls();
    TextMeasurement Measure(const std::string& text);
    const Mask& MaskOf(const DrawCall& call);

    ViewMapping view_;
    Picture persistent_;
    Picture visible_;
    // The visible picture is the layer with `shown_` drawn over it unless `drawingAtOnce_`
    // (after a persistent drawing, until the next clear); `pending_` is what it must become.
    std::vector<DrawCall> shown_;
    std::vector<DrawCall> pending_;
    bool behind_ = false;
    bool drawingAtOnce_ = false;
    std::vector<PixelRect> damage_;
    std::vector<std::uint8_t> staging_;

    int penWidth_ = 1;
    bool persistentMode_ = false;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    float fontPoints_ = 9.0f;
    std::string fontName_;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
    std::map<TextKey, TextMeasurement> measurements_;
    std::map<TextKey, Mask> masks_;
};

}  // namespace korvanto
