/*
 * Turns drawing calls in world coordinates into calls on the page's JavaScript surface, which
 * receives geometry in device pixels and colours as one integer. The scale, client size and pixel
 * ratio are kept here and applied at each call, so Resize and SetScale affect only what is drawn
 * afterwards. The persistent mode goes along with each drawing call as its `both` flag, and it
 * also decides how Clear works.
 */
#include "PageSurface.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace {

// The bodies are JavaScript.
// clang-format off

int Rgb(korvanto::Color c) {
    // Red ends up in the top byte: 255, 128, 0 becomes 0xFF8000.
    return (c.r << 16) | (c.g << 8) | c.b;
}

EM_JS(void, js_resize, (int width, int height, double ratio, int background),
      { Module.page.surface.resize(width, height, ratio, background); });
EM_JS(void, js_fill, (int both, int background), { Module.page.surface.fill(both, background); });
EM_JS(void, js_restore, (), { Module.page.surface.restore(); });
EM_JS(void, js_line, (int both, double x1, double y1, double x2, double y2, double width, int rgb),
      { Module.page.surface.line(both, x1, y1, x2, y2, width, rgb); });
EM_JS(void, js_box, (int both, double x, double y, double w, double h, int rgb),
      { Module.page.surface.box(both, x, y, w, h, rgb); });
EM_JS(void, js_arc,
      (int both, double cx, double cy, double r, double from, double to, double width, int rgb),
      { Module.page.surface.arc(both, cx, cy, r, from, to, width, rgb); });
EM_JS(void, js_dot, (int both, double x, double y, double diameter, int rgb),
      { Module.page.surface.dot(both, x, y, diameter, rgb); });
// The pointers are addresses in the module's memory, so UTF8ToString makes JavaScript strings of
// them during the call.
EM_JS(void, js_text,
      (int both, double x, double y, const char* font, double px, int rgb, const char* text),
      { Module.page.surface.text(both, x, y, UTF8ToString(font), px, rgb, UTF8ToString(text)); });

// clang-format on

}  // namespace

namespace korvanto {

void PageSurface::Resize(int cssWidth, int cssHeight, double devicePixelRatio) {
    width_ = cssWidth < 0 ? 0 : cssWidth;
    height_ = cssHeight < 0 ? 0 : cssHeight;
    // Zero, negative and NaN ratios all fail this comparison and become 1.
    ratio_ = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    js_resize(width_, height_, ratio_, Rgb(background_));
}

// The input is in CSS pixels, so the ratio plays no part: with a scale from -10 to 10 over 400
// pixels, pixel 100 gives -5.
void PageSurface::PixelToWorld(double px, double py, double& x, double& y) const {
    x = left_ + px * (right_ - left_) / width_;
    y = top_ + py * (bottom_ - top_) / height_;
}

double PageSurface::DeviceX(double x) const {
    return (x - left_) * width_ / (right_ - left_) * ratio_;
}

// Top may be greater than bottom, as for a y axis that points up: from 0 down to -1 over 300
// pixels at ratio 2, y = -0.5 gives 300.
double PageSurface::DeviceY(double y) const {
    return (y - top_) * height_ / (bottom_ - top_) * ratio_;
}

void PageSurface::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void PageSurface::SetBackground(Color color) {
    background_ = color;
    // Passes 1 whatever the persistent mode is.
    js_fill(1, Rgb(color));
}

void PageSurface::Clear() {
    if (persistentMode_) {
        js_fill(1, Rgb(background_));
    } else {
        js_restore();
    }
}

void PageSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    js_line(persistentMode_, DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2), penWidth_ * ratio_,
            Rgb(color));
}

void PageSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    // Filled, and outlined pen-wide about its edges in the same colour.
    const double half = penWidth_ * ratio_ / 2.0;
    // A flipped axis swaps the edges, so they are sorted before the pen's half width is added.
    const double left = std::fmin(DeviceX(x1), DeviceX(x2)) - half;
    const double right = std::fmax(DeviceX(x1), DeviceX(x2)) + half;
    const double top = std::fmin(DeviceY(y1), DeviceY(y2)) - half;
    const double bottom = std::fmax(DeviceY(y1), DeviceY(y2)) + half;
    js_box(persistentMode_, left, top, right - left, bottom - top, Rgb(color));
}

void PageSurface::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    // The horizontal scale alone sets the radius, so a circle stays round when the axes' scales
    // differ. It is negative when right is less than left, hence the fabs below.
    const double r = radius * width_ / (right_ - left_) * ratio_;
    js_arc(persistentMode_, DeviceX(cx), DeviceY(cy), std::fabs(r), start, end, penWidth_ * ratio_,
           Rgb(color));
}

void PageSurface::DrawDot(float x, float y, Color color) {
    js_dot(persistentMode_, DeviceX(x), DeviceY(y), penWidth_ * ratio_, Rgb(color));
}

void PageSurface::PrintText(const std::string& text) {
    // Points as on a 96 dpi screen, in device pixels.
    const double px = fontPoints_ * 96.0 / 72.0 * ratio_;
    // The position is converted here, so the scale in force when printing counts, not the one when
    // the position was set.
    js_text(persistentMode_, DeviceX(textX_), DeviceY(textY_), fontName_.c_str(), px,
            Rgb(textColor_), text.c_str());
}

}  // namespace korvanto
