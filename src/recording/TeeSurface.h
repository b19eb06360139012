// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/DrawingSurface.h"

namespace korvanto {

// Passes every call on to the page's surface, and to a second surface while one is attached
// (the recording that the tests compare with a native run).
class TeeSurface final : public DrawingSurface {
  public:
    explicit TeeSurface(DrawingSurface& main) : main_(main) {}
    void attach(DrawingSurface* copy) { copy_ = copy; }

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return main_.ClientWidth(); }
    float ClientHeight() const override { return main_.ClientHeight(); }
    void SetBackground(Color color) override;
    void Clear() override;
    void SetPersistent(bool on) override;
    void Repaint() override;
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
    template <typename Call>
    void Both(Call call) {
        call(main_);
        if (copy_ != nullptr) {
            call(*copy_);
        }
    }

    DrawingSurface& main_;
    DrawingSurface* copy_ = nullptr;
};

}  // namespace korvanto
