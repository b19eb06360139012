// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelSurface.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "drawing/ChangedFootprints.h"
#include "drawing/CoverageRaster.h"
#include "drawing/DisjointRects.h"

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

// Past this share of the picture, one whole copy and one pass over every call is cheaper.
constexpr long long kWholeRedrawShare = 2;
// Antialiasing reaches a little beyond the measured ink.
constexpr int kMaskMargin = 2;

// The font as the page names it: its size in CSS pixels (points at 96 dpi), a line break, its name.
std::string FontKey(const std::string& name, double points) {
    char size[32];
    std::snprintf(size, sizeof size, "%.17gpx\n", points * 96.0 / 72.0);
    return size + name;
}

std::uint32_t Opaque(korvanto::Color c) {
    return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

namespace korvanto {

void PixelSurface::Resize(int cssWidth, int cssHeight, double devicePixelRatio) {
    view_ = view_.WithPixels(std::max(cssWidth, 0), std::max(cssHeight, 0),
                             devicePixelRatio > 0.0 ? devicePixelRatio : 1.0);
    const PixelRect bounds = view_.DeviceBounds();
    for (Picture* picture : {&persistent_, &visible_}) {
        picture->width = bounds.width();
        picture->height = bounds.height();
        picture->pixels.assign(static_cast<std::size_t>(bounds.area()), Opaque(background_));
    }
    masks_.clear();
    measurements_.clear();
    ForgetCalls();
    js_picture_size(bounds.width(), bounds.height(), view_.logicalWidth(), view_.logicalHeight());
    DamageEverything();
}

void PixelSurface::PixelToWorld(double px, double py, double& x, double& y) const {
    const Point world = view_.LogicalToWorld({px, py});
    x = world.x;
    y = world.y;
}

void PixelSurface::SetScale(double left, double top, double right, double bottom) {
    view_ = view_.WithWorld(left, top, right, bottom);
}

void PixelSurface::Fill(Picture& picture, Color color) {
    std::fill(picture.pixels.begin(), picture.pixels.end(), Opaque(color));
}

void PixelSurface::ForgetCalls() {
    shown_.clear();
    pending_.clear();
    behind_ = false;
    drawingAtOnce_ = false;
}

void PixelSurface::SetBackground(Color color) {
    background_ = color;
    Fill(persistent_, color);
    Fill(visible_, color);
    ForgetCalls();
    DamageEverything();
}

void PixelSurface::Clear() {
    if (persistentMode_) {
        Fill(persistent_, background_);
        Fill(visible_, background_);
        ForgetCalls();
        DamageEverything();
        return;
    }
    if (drawingAtOnce_) {
        visible_.pixels = persistent_.pixels;
        ForgetCalls();
        DamageEverything();
        return;
    }
    // The layer is restored where the calls change, when the picture is brought up to date.
    pending_.clear();
    behind_ = !shown_.empty();
}

void PixelSurface::Add(DrawCall call) {
    if (visible_.pixels.empty()) {
        return;
    }
    if (!drawingAtOnce_ && !persistentMode_) {
        pending_.push_back(std::move(call));
        behind_ = true;
        return;
    }
    BringUpToDate();
    Draw(call, visible_, {0, 0, visible_.width, visible_.height});
    if (persistentMode_) {
        Draw(call, persistent_, {0, 0, persistent_.width, persistent_.height});
        // The layer changed under the calls shown: until the next clear, draw as the calls come.
        shown_.clear();
        pending_.clear();
        drawingAtOnce_ = true;
    }
    Damage(call.footprint);
}

void PixelSurface::Draw(const DrawCall& call, Picture& picture, const PixelRect& clip) {
    const PixelView pixels = picture.View();
    const double penWidth = view_.ToDevice(call.penWidth);
    switch (call.kind) {
        case DrawCall::Kind::Line:
            StrokeSegment(pixels, view_.LogicalToDevice(call.p1), view_.LogicalToDevice(call.p2),
                          penWidth, call.color, clip);
            break;
        case DrawCall::Kind::Box: {
            // Filled, and outlined pen-wide about its edges in the same colour.
            const double half = call.penWidth / 2.0;
            const PixelRect box = view_
                                      .DeviceRectCovering(call.p1.x - half, call.p1.y - half,
                                                          call.p2.x - call.p1.x + call.penWidth,
                                                          call.p2.y - call.p1.y + call.penWidth)
                                      .Intersected(clip);
            const std::uint32_t colour = Opaque(call.color);
            for (int y = box.top; y < box.bottom; ++y) {
                std::fill(pixels.Row(y) + box.left, pixels.Row(y) + box.right, colour);
            }
            break;
        }
        case DrawCall::Kind::Arc:
            StrokeArc(pixels, view_.LogicalToDevice(call.p1), view_.ToDevice(std::abs(call.radius)),
                      call.startDegrees, call.spanDegrees, penWidth, call.color,
                      clip.Intersected(call.footprint));
            break;
        case DrawCall::Kind::Dot:
            FillDisc(pixels, view_.LogicalToDevice(call.p1), view_.ToDevice(call.radius),
                     call.color, clip);
            break;
        case DrawCall::Kind::Pixel: {
            const PixelRect dot =
                view_.DeviceRectCovering(call.p1.x, call.p1.y, 1.0, 1.0).Intersected(clip);
            for (int y = dot.top; y < dot.bottom; ++y) {
                std::fill(pixels.Row(y) + dot.left, pixels.Row(y) + dot.right, Opaque(call.color));
            }
            break;
        }
        case DrawCall::Kind::Text: {
            const Mask& mask = MaskOf(call);
            const PixelPoint topLeft =
                view_.LogicalToDevice({call.p1.x + mask.offset.x, call.p1.y + mask.offset.y});
            const ConstPixelView coverage{mask.coverage.data(), mask.width, mask.height,
                                          mask.width};
            FillMask(pixels, coverage, static_cast<int>(std::lround(topLeft.x)),
                     static_cast<int>(std::lround(topLeft.y)), call.color, clip);
            break;
        }
    }
}

void PixelSurface::Restore(const PixelRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * visible_.width;
        std::memcpy(visible_.pixels.data() + row + rect.left,
                    persistent_.pixels.data() + row + rect.left,
                    static_cast<std::size_t>(rect.width()) * sizeof(std::uint32_t));
    }
}

void PixelSurface::BringUpToDate() {
    if (!behind_) {
        return;
    }
    behind_ = false;
    std::vector<PixelRect> changed = ChangedFootprints(shown_, pending_);
    shown_ = pending_;
    if (changed.empty()) {
        return;
    }
    const PixelRect bounds{0, 0, visible_.width, visible_.height};
    std::vector<PixelRect> regions = MergeIntoDisjoint(std::move(changed));
    if (TotalArea(regions) * kWholeRedrawShare > bounds.area()) {
        regions.assign(1, bounds);
    }
    for (const PixelRect& region : regions) {
        Restore(region);
        for (const DrawCall& call : pending_) {
            if (call.footprint.Intersects(region)) {
                Draw(call, visible_, region);
            }
        }
        Damage(region);
    }
}

void PixelSurface::Damage(const PixelRect& rect) {
    if (!rect.isEmpty()) {
        damage_.push_back(rect);
    }
}

void PixelSurface::DamageEverything() {
    damage_.assign(1, PixelRect{0, 0, visible_.width, visible_.height});
}

void PixelSurface::Present() {
    BringUpToDate();
    const PixelRect bounds{0, 0, visible_.width, visible_.height};
    for (const PixelRect& dirty : MergeIntoDisjoint(std::move(damage_))) {
        const PixelRect rect = dirty.Intersected(bounds);
        if (rect.isEmpty()) {
            continue;
        }
        // The canvas takes bytes R, G, B, A; the picture holds words 0xAARRGGBB.
        staging_.resize(static_cast<std::size_t>(rect.area()) * 4);
        std::uint8_t* out = staging_.data();
        for (int y = rect.top; y < rect.bottom; ++y) {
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
        js_put_pixels(staging_.data(), rect.left, rect.top, rect.width(), rect.height());
    }
    damage_.clear();
}

void PixelSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    Add(LineCall(view_, {x1, y1}, {x2, y2}, penWidth_, color));
}

void PixelSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    Add(BoxCall(view_, {x1, y1}, {x2, y2}, penWidth_, color));
}

void PixelSurface::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    Add(ArcCall(view_, {cx, cy}, radius, start, end, penWidth_, color));
}

void PixelSurface::DrawDot(float x, float y, Color color) {
    Add(DotCall(view_, {x, y}, penWidth_, color));
}

TextMeasurement PixelSurface::Measure(const std::string& text) {
    const TextKey key{fontName_, fontPoints_, text};
    auto found = measurements_.find(key);
    if (found == measurements_.end()) {
        int m[6] = {};
        js_measure_text(FontKey(fontName_, fontPoints_).c_str(), text.c_str(), m);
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
    const double ratio = view_.devicePixelRatio();
    Mask mask;
    mask.width = static_cast<int>(std::ceil(area.width() * ratio));
    mask.height = static_cast<int>(std::ceil(area.height() * ratio));
    mask.offset = {static_cast<double>(area.left), static_cast<double>(area.top)};
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    js_text_mask(FontKey(call.fontName, call.fontPoints).c_str(),
                 call.fontPoints * 96.0 / 72.0 * ratio, call.text.c_str(), -area.left * ratio,
                 -area.top * ratio, mask.width, mask.height, mask.coverage.data());
    return masks_.emplace(key, std::move(mask)).first->second;
}

void PixelSurface::PrintText(const std::string& text) {
    Add(TextCall(view_, {textX_, textY_}, text, fontName_, fontPoints_, Measure(text), textColor_));
}

}  // namespace korvanto
