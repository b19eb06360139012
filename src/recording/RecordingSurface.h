// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "scene/DrawingSurface.h"

namespace korvanto {

// One call made on a RecordingSurface. `numbers` holds the numeric arguments in the order of
// the operation's signature (floats widened exactly, the pen width, 0 or 1 for the mode).
struct SurfaceCall {
    enum class Op {
        SetScale,
        SetBackground,
        Clear,
        SetPersistent,
        Repaint,
        SetPenWidth,
        DrawLine,
        FillBox,
        DrawArc,
        DrawDot,
        SetTextColor,
        SetFontSize,
        SetFontName,
        SetTextPosition,
        PrintText,
    };

    SurfaceCall(Op op, std::vector<double> numbers = {}, Color color = {}, std::string text = {})
        : op(op), numbers(std::move(numbers)), color(color), text(std::move(text)) {}

    Op op;
    std::vector<double> numbers;
    Color color{};
    std::string text;

    friend bool operator==(const SurfaceCall&, const SurfaceCall&) = default;
};

const char* OpName(SurfaceCall::Op op);
std::ostream& operator<<(std::ostream& out, const SurfaceCall& call);

// Keeps the sequence of calls and their arguments, so that tests can check what was drawn and
// in which order without pixels.
class RecordingSurface final : public DrawingSurface {
  public:
    explicit RecordingSurface(float width = 829.0f, float height = 412.0f)
        : width_(width), height_(height) {}

    void setClientSize(float width, float height) {
        width_ = width;
        height_ = height;
    }

    const std::vector<SurfaceCall>& calls() const { return calls_; }
    std::vector<SurfaceCall> callsOf(SurfaceCall::Op op) const;
    void forget() { calls_.clear(); }

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override { return width_; }
    float ClientHeight() const override { return height_; }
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
    void Record(SurfaceCall::Op op, std::vector<double> numbers = {}, Color color = {},
                std::string text = {});

    float width_;
    float height_;
    std::vector<SurfaceCall> calls_;
};

}  // namespace korvanto
