// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/SvgWriter.h"

#include <cmath>
#include <numbers>

#include "recording/SvgText.h"

namespace korvanto {

namespace {

// Drawing calls become SVG elements at once, appended to `body_`, and Document wraps them in a
// header, a title and a background box. X and Y map world coordinates to pixels with the scale in
// force at the call, so a later SetScale does not move what is already written. The background is
// kept apart from `body_`, and setting it empties the drawing, so it has to come before the
// shapes.
constexpr double kMillimetresPerPixel = 25.4 / 96.0;
constexpr double kDefaultPoints = 12.0;

}  // namespace

// At least one pixel each way, as a viewBox with a zero side shows nothing.
SvgWriter::SvgWriter(int width, int height, std::string title)
    : width_(std::max(1, width)), height_(std::max(1, height)), title_(std::move(title)) {}

// The viewBox counts pixels and the size is in millimetres at 96 pixels an inch: a width of 960
// gives "254mm". Nothing is changed, so drawing can go on afterwards.
std::string SvgWriter::Document() const {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        SvgNumber(width_ * kMillimetresPerPixel) + "mm\" height=\"" +
        SvgNumber(height_ * kMillimetresPerPixel) + "mm\" viewBox=\"0 0 " + std::to_string(width_) +
        " " + std::to_string(height_) + "\">\n<title>" + SvgEscaped(title_) + "</title>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width_) + "\" height=\"" +
           std::to_string(height_) + "\" fill=\"" + SvgColor(background_) + "\"/>\n";
    svg += body_;
    svg += "</svg>\n";
    return svg;
}

// Maps `left_` to 0 and `right_` to `width_`, which must differ: from -10 to 10 on 800 pixels, 5
// lands at 600.
double SvgWriter::X(double x) const {
    return (x - left_) / (right_ - left_) * width_;
}

// In a y-up world top is greater than bottom and the two minus signs cancel: from 10 down to -10
// on 400 pixels, 5 lands at 100.
double SvgWriter::Y(double y) const {
    return (y - top_) / (bottom_ - top_) * height_;
}

void SvgWriter::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void SvgWriter::SetBackground(Color color) {
    background_ = color;
    Clear();
}

// Scale, pen, text settings and background stay for the next drawing.
void SvgWriter::Clear() {
    body_.clear();
}

void SvgWriter::SetPenWidth(int pixels) {
    // A width of 0 would make strokes vanish, and DrawDot relies on 1 being the smallest pen.
    penWidth_ = std::max(1, pixels);
}

void SvgWriter::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    const double px = X(x1), py = Y(y1), qx = X(x2), qy = Y(y2);
    if (px == qx && py == qy) {
        // A segment of no length is its round cap alone.
        body_ += "<circle cx=\"" + SvgNumber(px) + "\" cy=\"" + SvgNumber(py) + "\" r=\"" +
                 SvgNumber(penWidth_ / 2.0) + "\" fill=\"" + SvgColor(color) + "\"/>\n";
        return;
    }
    body_ += "<line x1=\"" + SvgNumber(px) + "\" y1=\"" + SvgNumber(py) + "\" x2=\"" +
             SvgNumber(qx) + "\" y2=\"" + SvgNumber(qy) + "\" stroke=\"" + SvgColor(color) +
             "\" stroke-width=\"" + std::to_string(penWidth_) + "\" stroke-linecap=\"round\"/>\n";
}

void SvgWriter::FillBox(float x1, float y1, float x2, float y2, Color color) {
    // The corners may come in any order, and Y may turn them over; SVG allows no negative width or
    // height.
    const double left = std::min(X(x1), X(x2));
    const double top = std::min(Y(y1), Y(y2));
    const double width = std::abs(X(x2) - X(x1));
    const double height = std::abs(Y(y2) - Y(y1));
    // Filled, and outlined with the pen as the screen's boxes are.
    body_ += "<rect x=\"" + SvgNumber(left) + "\" y=\"" + SvgNumber(top) + "\" width=\"" +
             SvgNumber(width) + "\" height=\"" + SvgNumber(height) + "\" fill=\"" +
             SvgColor(color) + "\" stroke=\"" + SvgColor(color) + "\" stroke-width=\"" +
             std::to_string(penWidth_) + "\" stroke-linejoin=\"miter\"/>\n";
}

void SvgWriter::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    double span = static_cast<double>(end) - start;
    // An end before the start runs on through angle 0: from 3π/2 to π/2, -π becomes π. Equal
    // angles give no span and draw nothing.
    if (span < 0) {
        span += kTwoPi;
    }
    const double x = X(cx), y = Y(cy);
    // Scaled by the horizontal scale alone, so a circle stays round where the two scales differ. A
    // radius of 2 in a world 20 wide on 800 pixels is 80 pixels.
    const double r = std::abs(radius) * width_ / (right_ - left_);
    if (span == 0.0 || r == 0.0) {
        return;
    }
    // Counter-clockwise in a y-up world is counter-clockwise on the screen: sweep flag 0. A
    // whole circle is two halves, as one arc cannot end where it starts.
    const auto at = [&](double angle) {
        return SvgNumber(x + r * std::cos(angle)) + " " + SvgNumber(y - r * std::sin(angle));
    };
    std::string path = "M " + at(start);
    double from = start;
    double left = span;
    // A float's rounding leaves a sliver past a half: no piece of no length.
    while (left > 1e-6) {
        // A span of 3π/2 becomes π and then π/2. No piece passes a half, so the large-arc flag
        // stays 0.
        const double piece = std::min(left, std::numbers::pi);
        path += " A " + SvgNumber(r) + " " + SvgNumber(r) + " 0 0 0 " + at(from + piece);
        from += piece;
        left -= piece;
    }
    body_ += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + SvgColor(color) +
             "\" stroke-width=\"" + std::to_string(penWidth_) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

void SvgWriter::DrawDot(float x, float y, Color color) {
    const double px = X(x), py = Y(y);
    if (penWidth_ == 1) {
        // Exactly the one pixel under the point, as on the screen.
        body_ += "<rect x=\"" + SvgNumber(std::floor(px)) + "\" y=\"" + SvgNumber(std::floor(py)) +
                 "\" width=\"1\" height=\"1\" fill=\"" + SvgColor(color) + "\"/>\n";
        return;
    }
    // A wider pen gives a disc around the exact point, not moved to whole pixels.
    body_ += "<circle cx=\"" + SvgNumber(px) + "\" cy=\"" + SvgNumber(py) + "\" r=\"" +
             SvgNumber(penWidth_ / 2.0) + "\" fill=\"" + SvgColor(color) + "\"/>\n";
}

// Kept in world coordinates and mapped in PrintText, so a SetScale in between does move the text.
void SvgWriter::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void SvgWriter::PrintText(const std::string& text) {
    const double points = fontPoints_ > 0.0f ? fontPoints_ : kDefaultPoints;
    // Points are 1/72 inch and pixels 1/96: 12 points are 16 pixels, and an ascent of 1.16 puts
    // the baseline 18.56 pixels under the top.
    const double size = points * 96.0 / 72.0;
    const SvgFace face = SvgFaceFor(fontName_);
    // The position is the text's top-left corner; SVG places text on its baseline.
    body_ += "<text x=\"" + SvgNumber(X(textX_)) + "\" y=\"" +
             SvgNumber(Y(textY_) + face.ascentPerEm * size) + "\" font-family=\"" + face.families +
             "\" font-size=\"" + SvgNumber(size) + "\" fill=\"" + SvgColor(textColor_) +
             "\" xml:space=\"preserve\">" + SvgEscaped(text) + "</text>\n";
}

}  // namespace korvanto
