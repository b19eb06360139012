#pragma once

#include <string>

#include "drawing/DrawingSurface.h"

namespace korvanto {

// The page's picture: a canvas for the visible picture and an offscreen one for the persistent
// layer, both at the device pixel ratio, drawn with Canvas 2D. Pen widths are in CSS pixels.
class PageSurface final : public DrawingSurface {
  public:
    // New, background-filled pictures for a new client size in CSS pixels.
    void Resize(int cssWidth, int cssHeight, double devicePixelRatio);
    int cssWidth() const { return width_; }
    int cssHeight() const { return height_; }

    // Canvas 2D shows every call as it is made.
    void Present() {}

    // World point under a CSS pixel of the picture, with the scale in force.
    void PixelToWorld(double px, double py, double& x, double& y) const;

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return static_cast<float>(width_); }
    float ClientHeight() const override { return static_cast<float>(height_); }
    void SetBackground(Color color) override;
    void Clear() override;
    void SetPersistent(bool on) override { persistentMode_ = on; }
    void Repaint() override {}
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
    // Device pixels of a world point.
    double DeviceX(double x) const;
    double DeviceY(double y) const;

    int width_ = 1;
    int height_ = 1;
    double ratio_ = 1.0;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = -1.0;
    int penWidth_ = 1;
    bool persistentMode_ = false;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    float fontPoints_ = 9.0f;
    std::string fontName_;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
};

}  // namespace korvanto
