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
// The page shows the new picture in `background` (0xRRGGBB) until pixels are put.
EM_JS(void, js_picture_size, (int width, int height, int cssWidth, int cssHeight, int background),
      { Module.page.surface.size(width, height, cssWidth, cssHeight, background); });
EM_JS(void, js_put_pixels, (const std::uint8_t* rgba, int x, int y, int width, int height),
      { Module.page.surface.put(HEAPU8, rgba, x, y, width, height); });
// After the last rectangle of a frame.
EM_JS(void, js_show_pixels, (), { Module.page.surface.show(); });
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
// The most pixels gathered for the canvas at a time (1 MiB of staging).
constexpr int kStagingPixels = 1 << 18;

// The side of the squares in which a new picture's memory is filled, in device pixels.
constexpr int kFillTile = 256;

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

void PixelSurface::Resize(int cssWidth, int cssHeight, double devicePixelRatio) {
    SetPixels(std::max(cssWidth, 0), std::max(cssHeight, 0),
              devicePixelRatio > 0.0 ? devicePixelRatio : 1.0);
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
    js_picture_size(bounds.width(), bounds.height(), mapping().logicalWidth(),
                    mapping().logicalHeight(), fill.r << 16 | fill.g << 8 | fill.b);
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
        // A new background is damage where nothing was drawn yet.
        MakeReady(visible_, rect);
        // The picture is in the canvas's byte order already: whole rows go as they lie; a part
        // of a row is gathered first, in bands, so that a large rectangle of a 4K picture needs
        // no third picture's worth of staging.
        const std::uint32_t* rows = visible_.pixels.get();
        if (rect.width() == visible_.width) {
            js_put_pixels(reinterpret_cast<const std::uint8_t*>(
                              rows + static_cast<std::size_t>(rect.top) * visible_.width),
                          rect.left, rect.top, rect.width(), rect.height());
            continue;
        }
        const int bandRows = std::max(1, kStagingPixels / rect.width());
        for (int top = rect.top; top < rect.bottom; top += bandRows) {
            const int bottom = std::min(rect.bottom, top + bandRows);
            staging_.resize(static_cast<std::size_t>(rect.width()) * (bottom - top));
            for (int y = top; y < bottom; ++y) {
                std::memcpy(staging_.data() + static_cast<std::size_t>(y - top) * rect.width(),
                            rows + static_cast<std::size_t>(y) * visible_.width + rect.left,
                            static_cast<std::size_t>(rect.width()) * sizeof(std::uint32_t));
            }
            js_put_pixels(reinterpret_cast<const std::uint8_t*>(staging_.data()), rect.left, top,
                          rect.width(), bottom - top);
        }
    }
    js_show_pixels();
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
