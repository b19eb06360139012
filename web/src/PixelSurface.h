// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "pixels/DeferredSurface.h"
#include "pixels/DrawCall.h"
#include "pixels/PixelPoint.h"
#include "pixels/PixelRect.h"
#include "pixels/PixelView.h"

namespace korvanto {

// The page's picture as two pixel buffers in the module's memory, the persistent layer and the
// visible picture, drawn by the coverage rasteriser; the page puts only what changed onto its
// canvas. Labels are blended from glyph masks that the browser renders once per text and font.
class PixelSurface final : public DeferredSurface {
  public:
    PixelSurface();

    // New, background-filled pictures for a new client size in CSS pixels; the scale stays.
    void Resize(int cssWidth, int cssHeight, double devicePixelRatio);
    int cssWidth() const { return mapping().logicalWidth(); }
    int cssHeight() const { return mapping().logicalHeight(); }
    // World point under a CSS pixel of the picture, with the scale in force.
    void PixelToWorld(double px, double py, double& x, double& y) const;

    // Draws what is pending and puts every changed rectangle onto the page's canvas.
    void Present();

    void Repaint() override { Present(); }

  private:
    // The canvas's ImageData takes bytes R, G, B, A: the pictures are kept so, and go to it
    // without a conversion.
    static constexpr ChannelOrder kCanvasOrder = ChannelOrder::Abgr;

    struct Buffer {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
    };
    struct Mask {
        std::vector<std::uint32_t> coverage;  // alpha only
        int width = 0;
        int height = 0;
        PixelPoint offset;  // of its top-left corner from the baseline origin, logical
    };
    using TextKey = std::tuple<std::string, double, std::string>;

    Buffer& BufferOf(Picture picture) {
        return picture == Picture::Visible ? visible_ : persistent_;
    }
    PixelView Pixels(Picture picture) override;
    LabelMask MaskOf(const DrawCall& call) override;
    TextMeasurement MeasureText(const std::string& text) override;

    Buffer persistent_;
    Buffer visible_;
    std::vector<std::uint32_t> staging_;
    std::map<TextKey, TextMeasurement> measurements_;
    std::map<TextKey, Mask> masks_;
};

}  // namespace korvanto
