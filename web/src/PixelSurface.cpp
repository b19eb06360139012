// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelSurface.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "pixels/CoverageRaster.h"
#include "pixels/RasteriseCall.h"

namespace {

// The bodies are JavaScript.
// clang-format off
EM_JS(void, js_picture_size, (int width, int height, int cssWidth, int cssHeight),
      { Module.page.surface.size(width, height, cssWidth, cssHeight); });
EM_JS(void, js_put_pixels, (const std::uint8_t* rgba, int x, int y, int width, int height),
      { Module.page.surface.put(HEAPU8, rgba, x, y, width, height); });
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
// Antialiasing reaches a little beyond the measured ink.
constexpr int kMaskMargin = 2;
// The most pixels converted for the canvas at a time (1 MiB of staging).
constexpr int kStagingPixels = 1 << 18;

// A font size in points as CSS pixels (points at 96 dpi); 0 points is the default size.
double CssPixelsOf(double points) {
    return (points == 0.0 ? kDefaultFontPoints : points) * 96.0 / 72.0;
}

// The font as the page names it: its size in CSS pixels (points at 96 dpi), a line break, its name.
std::string FontKey(const std::string& name, double points) {
    char size[32];
    std::snprintf(size, sizeof size, "%.17gpx\n", CssPixelsOf(points));
    return size + name;
}

std::uint32_t Opaque(korvanto::Color c) {
    return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

namespace korvanto {

void PixelSurface::Resize(int cssWidth, int cssHeight, double devicePixelRatio) {
    SetPixels(std::max(cssWidth, 0), std::max(cssHeight, 0),
              devicePixelRatio > 0.0 ? devicePixelRatio : 1.0);
    const PixelRect bounds = mapping().DeviceBounds();
    for (Buffer* picture : {&persistent_, &visible_}) {
        picture->width = bounds.width();
        picture->height = bounds.height();
        picture->pixels.assign(static_cast<std::size_t>(bounds.area()), Opaque(background()));
    }
    masks_.clear();
    measurements_.clear();
    js_picture_size(bounds.width(), bounds.height(), mapping().logicalWidth(),
                    mapping().logicalHeight());
}

void PixelSurface::PixelToWorld(double px, double py, double& x, double& y) const {
    const Point world = mapping().LogicalToWorld({px, py});
    x = world.x;
    y = world.y;
}

void PixelSurface::Fill(Picture picture, Color color) {
    Buffer& buffer = BufferOf(picture);
    std::fill(buffer.pixels.begin(), buffer.pixels.end(), Opaque(color));
}

void PixelSurface::DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) {
    const ViewMapping& view = mapping();
    const PixelView pixels = BufferOf(picture).View();
    if (RasteriseCall(pixels, view, call, clip)) {
        return;
    }
    switch (call.kind) {
        case DrawCall::Kind::Box: {
            // Filled, and outlined pen-wide about its edges in the same colour.
            const double half = call.penWidth / 2.0;
            const PixelRect box = view.DeviceRectCovering(call.p1.x - half, call.p1.y - half,
                                                          call.p2.x - call.p1.x + call.penWidth,
                                                          call.p2.y - call.p1.y + call.penWidth)
                                      .Intersected(clip);
            const std::uint32_t colour = Opaque(call.color);
            for (int y = box.top; y < box.bottom; ++y) {
                std::fill(pixels.Row(y) + box.left, pixels.Row(y) + box.right, colour);
            }
            break;
        }
        case DrawCall::Kind::Pixel: {
            const PixelRect dot =
                view.DeviceRectCovering(call.p1.x, call.p1.y, 1.0, 1.0).Intersected(clip);
            for (int y = dot.top; y < dot.bottom; ++y) {
                std::fill(pixels.Row(y) + dot.left, pixels.Row(y) + dot.right, Opaque(call.color));
            }
            break;
        }
        case DrawCall::Kind::Text: {
            const Mask& mask = MaskOf(call);
            const PixelPoint topLeft =
                view.LogicalToDevice({call.p1.x + mask.offset.x, call.p1.y + mask.offset.y});
            const ConstPixelView coverage{mask.coverage.data(), mask.width, mask.height,
                                          mask.width};
            FillMask(pixels, coverage, static_cast<int>(std::lround(topLeft.x)),
                     static_cast<int>(std::lround(topLeft.y)), call.color, clip);
            break;
        }
        default:  // rasterised above
            break;
    }
}

void PixelSurface::RestoreFromLayer(const PixelRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * visible_.width;
        std::memcpy(visible_.pixels.data() + row + rect.left,
                    persistent_.pixels.data() + row + rect.left,
                    static_cast<std::size_t>(rect.width()) * sizeof(std::uint32_t));
    }
}

void PixelSurface::Present() {
    BringUpToDate();
    const PixelRect bounds{0, 0, visible_.width, visible_.height};
    for (const PixelRect& dirty : TakeDeviceDamage()) {
        const PixelRect rect = dirty.Intersected(bounds);
        if (rect.isEmpty()) {
            continue;
        }
        // The canvas takes bytes R, G, B, A; the picture holds words 0xAARRGGBB. Converted in
        // bands, so that a whole 4K picture needs no third picture's worth of staging.
        const int bandRows = std::max(1, kStagingPixels / rect.width());
        for (int top = rect.top; top < rect.bottom; top += bandRows) {
            const int bottom = std::min(rect.bottom, top + bandRows);
            staging_.resize(static_cast<std::size_t>(rect.width()) * (bottom - top) * 4);
            std::uint8_t* out = staging_.data();
            for (int y = top; y < bottom; ++y) {
                const std::uint32_t* in =
                    visible_.pixels.data() + static_cast<std::size_t>(y) * visible_.width;
                for (int x = rect.left; x < rect.right; ++x) {
                    const std::uint32_t p = in[x];
                    *out++ = static_cast<std::uint8_t>(p >> 16);
                    *out++ = static_cast<std::uint8_t>(p >> 8);
                    *out++ = static_cast<std::uint8_t>(p);
                    *out++ = 255;
                }
            }
            js_put_pixels(staging_.data(), rect.left, top, rect.width(), bottom - top);
        }
    }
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

const PixelSurface::Mask& PixelSurface::MaskOf(const DrawCall& call) {
    const TextKey key{call.fontName, call.fontPoints, call.text};
    auto found = masks_.find(key);
    if (found != masks_.end()) {
        return found->second;
    }
    const PixelRect area = call.textBounds.Grown(kMaskMargin);
    const double ratio = mapping().devicePixelRatio();
    Mask mask;
    mask.width = static_cast<int>(std::ceil(area.width() * ratio));
    mask.height = static_cast<int>(std::ceil(area.height() * ratio));
    mask.offset = {static_cast<double>(area.left), static_cast<double>(area.top)};
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    js_text_mask(FontKey(call.fontName, call.fontPoints).c_str(),
                 CssPixelsOf(call.fontPoints) * ratio, call.text.c_str(), -area.left * ratio,
                 -area.top * ratio, mask.width, mask.height, mask.coverage.data());
    return masks_.emplace(key, std::move(mask)).first->second;
}

}  // namespace korvanto
