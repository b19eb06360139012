// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelSurface.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "pixels/PixelColor.h"
#include "pixels/TextSize.h"

namespace {

// The bodies are JavaScript.
// clang-format off
// The page shows the new picture, `width` by `height` device pixels for the lesson's `cssWidth`
// by `cssHeight`, at `screenRatio` device pixels a CSS pixel of the page, in `background`
// (0xRRGGBB) until pixels are put. Returns the side of the squares of the picture that the page
// reads whole when a pixel of them changed, 0 if it reads only the rectangles put.
EM_JS(int, js_picture_size,
      (int width, int height, int cssWidth, int cssHeight, double screenRatio, int background), {
    return Module.page.surface.size(width, height, cssWidth, cssHeight, screenRatio, background);
});
// A changed rectangle of `picture` (the whole visible picture, bytes R, G, B, A, row by row).
EM_JS(void, js_put_pixels, (const std::uint32_t* picture, int x, int y, int width, int height),
      { Module.page.surface.put(HEAPU8, picture, x, y, width, height); });
// After the last rectangle of a frame.
EM_JS(void, js_show_pixels, (const std::uint32_t* picture),
      { Module.page.surface.show(HEAPU8, picture); });
// Writes ascent, line height and the ink's left, top, right, bottom about the baseline origin,
// in logical pixels, to `out`.
EM_JS(void, js_measure_text, (const char* font, const char* text, int* out),
      { Module.page.surface.measure(UTF8ToString(font), UTF8ToString(text), HEAP32, out); });
// Renders the text's coverage, `width` by `height` device pixels with the baseline origin at
// (x, y), as alpha into `out` (32-bit words, alpha in the top byte).
EM_JS(void, js_text_mask, (const char* font, double px, const char* text, double x, double y,
                           int width, int height, std::uint32_t* out),
      { Module.page.surface.mask(UTF8ToString(font), px, UTF8ToString(text), x, y, width, height,
                                 HEAPU32, out); });
// clang-format on

// The size of a text printed before any size was set.
constexpr double kDefaultFontPoints = 9.0;
// The side of the squares in which a new picture's memory is filled, in device pixels.
constexpr int kFillTile = 256;

// The squares of `side` pixels, from the picture's corner, that `rect` touches (non-empty rect).
korvanto::PixelRect AlignedOut(const korvanto::PixelRect& rect, int side) {
    return {rect.left / side * side, rect.top / side * side, (rect.right + side - 1) / side * side,
            (rect.bottom + side - 1) / side * side};
}

// A font size in points as CSS pixels; 0 points is the default size.
double CssPixelsOf(double points) {
    return korvanto::PointsToPixels(points == 0.0 ? kDefaultFontPoints : points);
}

// The font as the page names it: its size in CSS pixels (points at 96 dpi), a line break, its name.
std::string FontKey(const std::string& name, double points) {
    char size[32];
    std::snprintf(size, sizeof size, "%.17gpx\n", CssPixelsOf(points));
    return size + name;
}

}  // namespace

namespace korvanto {

PixelSurface::PixelSurface(bool onPage)
    : DeferredSurface(Redraw::Changes, BoxEdges::WholePixels), onPage_(onPage) {}

void PixelSurface::Resize(int cssWidth, int cssHeight, double devicePixelRatio,
                          double screenRatio) {
    const double ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    SetPixels(std::max(cssWidth, 0), std::max(cssHeight, 0), ratio);
    const PixelRect bounds = mapping().DeviceBounds();
    const auto count = static_cast<std::size_t>(bounds.area());
    tilesAcross_ = (bounds.width() + kFillTile - 1) / kFillTile;
    const int tilesDown = (bounds.height() + kFillTile - 1) / kFillTile;
    for (Buffer* picture : {&persistent_, &visible_}) {
        picture->width = bounds.width();
        picture->height = bounds.height();
        if (picture->count != count) {
            picture->pixels.reset();  // before the next, so that the two never need room for four
            picture->pixels.reset(new std::uint32_t[count]);
            picture->count = count;
        }
        picture->fill = OpaqueWord(background(), kCanvasOrder);
        picture->filled.assign(static_cast<std::size_t>(tilesAcross_) * tilesDown, false);
    }
    masks_.clear();
    measurements_.clear();
    if (!onPage_) {
        // Read whole, by the worksheet.
        MakeReady(persistent_, bounds);
        MakeReady(visible_, bounds);
        return;
    }
    const Color fill = background();
    readWhole_ = js_picture_size(bounds.width(), bounds.height(), mapping().logicalWidth(),
                                 mapping().logicalHeight(), screenRatio > 0.0 ? screenRatio : ratio,
                                 fill.r << 16 | fill.g << 8 | fill.b);
    // The page shows the background by itself: only what is drawn goes to it.
    (void)TakeDeviceDamage();
}

void PixelSurface::PixelToWorld(double px, double py, double& x, double& y) const {
    const Point world = mapping().LogicalToWorld({px, py});
    x = world.x;
    y = world.y;
}

PixelView PixelSurface::Pixels(Picture picture) {
    Buffer& buffer = BufferOf(picture);
    return {buffer.pixels.get(), buffer.width, buffer.height, buffer.width, kCanvasOrder};
}

void PixelSurface::Fill(Picture picture, Color color) {
    Buffer& buffer = BufferOf(picture);
    buffer.fill = OpaqueWord(color, kCanvasOrder);
    buffer.filled.assign(buffer.filled.size(), false);
}

void PixelSurface::RestoreFromLayer(const PixelRect& rect) {
    MakeReady(persistent_, rect);
    MakeReady(visible_, rect);
    DeferredSurface::RestoreFromLayer(rect);
}

void PixelSurface::DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) {
    MakeReady(BufferOf(picture), call.footprint.Intersected(clip));
    DeferredSurface::DrawOn(picture, call, clip);
}

void PixelSurface::MakeReady(Buffer& buffer, const PixelRect& rect) {
    const PixelRect area = rect.Intersected({0, 0, buffer.width, buffer.height});
    if (area.isEmpty()) {
        return;
    }
    for (int ty = area.top / kFillTile; ty <= (area.bottom - 1) / kFillTile; ++ty) {
        for (int tx = area.left / kFillTile; tx <= (area.right - 1) / kFillTile; ++tx) {
            const auto index = static_cast<std::size_t>(ty) * tilesAcross_ + tx;
            if (buffer.filled[index]) {
                continue;
            }
            buffer.filled[index] = true;
            const int left = tx * kFillTile;
            const int top = ty * kFillTile;
            const auto width = static_cast<std::size_t>(std::min(kFillTile, buffer.width - left));
            const int bottom = std::min(top + kFillTile, buffer.height);
            std::uint32_t* first =
                buffer.pixels.get() + static_cast<std::size_t>(top) * buffer.width + left;
            std::fill_n(first, width, buffer.fill);
            for (int y = top + 1; y < bottom; ++y) {
                std::memcpy(first + static_cast<std::size_t>(y - top) * buffer.width, first,
                            width * sizeof(std::uint32_t));
            }
        }
    }
}

void PixelSurface::Present() {
    BringUpToDate();
    if (!onPage_) {
        return;
    }
    const PixelRect bounds{0, 0, visible_.width, visible_.height};
    for (const PixelRect& dirty : TakeDeviceDamage()) {
        const PixelRect rect = dirty.Intersected(bounds);
        if (rect.isEmpty()) {
            continue;
        }
        // A new background is damage where nothing was drawn yet, and the page may read all of
        // the squares that the rectangle touches.
        MakeReady(visible_, readWhole_ > 0 ? AlignedOut(rect, readWhole_) : rect);
        js_put_pixels(visible_.pixels.get(), rect.left, rect.top, rect.width(), rect.height());
    }
    js_show_pixels(visible_.pixels.get());
}

TextMeasurement PixelSurface::MeasureText(const std::string& text) {
    const TextKey key{fontName(), fontPoints(), text};
    auto found = measurements_.find(key);
    if (found == measurements_.end()) {
        int m[6] = {};
        js_measure_text(FontKey(fontName(), fontPoints()).c_str(), text.c_str(), m);
        found =
            measurements_.emplace(key, TextMeasurement{m[0], m[1], {m[2], m[3], m[4], m[5]}}).first;
    }
    return found->second;
}

LabelMask PixelSurface::MaskOf(const DrawCall& call) {
    const TextKey key{call.fontName, call.fontPoints, call.text};
    auto found = masks_.find(key);
    if (found == masks_.end()) {
        const PixelRect area = call.textBounds.Grown(kLabelMaskMargin);
        const double ratio = mapping().devicePixelRatio();
        Mask mask;
        mask.width = static_cast<int>(std::ceil(area.width() * ratio));
        mask.height = static_cast<int>(std::ceil(area.height() * ratio));
        mask.offset = {static_cast<double>(area.left), static_cast<double>(area.top)};
        mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
        js_text_mask(FontKey(call.fontName, call.fontPoints).c_str(),
                     CssPixelsOf(call.fontPoints) * ratio, call.text.c_str(), -area.left * ratio,
                     -area.top * ratio, mask.width, mask.height, mask.coverage.data());
        found = masks_.emplace(key, std::move(mask)).first;
    }
    const Mask& mask = found->second;
    return {{mask.coverage.data(), mask.width, mask.height, mask.width}, mask.offset};
}

}  // namespace korvanto
