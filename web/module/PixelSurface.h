// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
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
    // Off the page: a picture of its own (a worksheet's), never put on the canvas.
    explicit PixelSurface(bool onPage = true);

    // New, background-filled pictures for a new client size in CSS pixels; the scale stays. On
    // the page the picture is shown at its device pixels divided by `screenRatio` (the screen's
    // device pixels a CSS pixel; by default the picture's own ratio), one for one.
    void Resize(int cssWidth, int cssHeight, double devicePixelRatio, double screenRatio = 0.0);
    int cssWidth() const { return mapping().logicalWidth(); }
    int cssHeight() const { return mapping().logicalHeight(); }
    // World point under a CSS pixel of the picture, with the scale in force.
    void PixelToWorld(double px, double py, double& x, double& y) const;

    // Draws what is pending and puts every changed rectangle onto the page's canvas.
    void Present();

    void Repaint() override { Present(); }

    // The visible picture as the canvas takes it: bytes R, G, B, A, row by row.
    const std::uint8_t* VisibleRgba() const {
        return reinterpret_cast<const std::uint8_t*>(visible_.pixels.get());
    }
    int deviceWidth() const { return visible_.width; }
    int deviceHeight() const { return visible_.height; }

  private:
    // The canvas's ImageData takes bytes R, G, B, A: the pictures are kept so, and go to it
    // without a conversion.
    static constexpr ChannelOrder kCanvasOrder = ChannelOrder::Abgr;

    // Filled a square at a time, when a call first reaches it: a new picture's memory is not
    // touched where nothing is drawn, and the page shows the background there by itself.
    struct Buffer {
        // Not a vector: it would fill the whole picture at once.
        std::unique_ptr<std::uint32_t[]> pixels;
        std::size_t count = 0;
        int width = 0;
        int height = 0;
        std::vector<bool> filled;  // by tile, row by row
        std::uint32_t fill = 0;    // what a tile not yet filled holds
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
    void Fill(Picture picture, Color color) override;
    void RestoreFromLayer(const PixelRect& rect) override;
    void DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) override;
    // Fills the tiles of `rect` that are not filled yet.
    void MakeReady(Buffer& buffer, const PixelRect& rect);
    LabelMask MaskOf(const DrawCall& call) override;
    TextMeasurement MeasureText(const std::string& text) override;

    bool onPage_;
    Buffer persistent_;
    Buffer visible_;
    // The squares of kFillTile across a picture, by which its memory is filled.
    int tilesAcross_ = 0;
    // The side of the squares that the page reads whole, 0 if none.
    int readWhole_ = 0;
    std::map<TextKey, TextMeasurement> measurements_;
    std::map<TextKey, Mask> masks_;
};

}  // namespace korvanto
