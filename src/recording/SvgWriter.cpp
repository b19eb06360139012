// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/SvgWriter.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace korvanto {

namespace {

constexpr double kMillimetresPerPixel = 25.4 / 96.0;
constexpr double kDefaultPoints = 12.0;

// Three decimals, a point whatever the process's locale, no trailing zeros: the same text for
// the same number in every front end.
std::string Number(double value) {
    const long long thousandths = std::llround(value * 1000.0);
    const unsigned long long magnitude = thousandths < 0
                                             ? 0ULL - static_cast<unsigned long long>(thousandths)
                                             : static_cast<unsigned long long>(thousandths);
    std::string text = thousandths < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    unsigned long long fraction = magnitude % 1000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 3 - digits.size(), '0');
        while (digits.back() == '0') {
            digits.pop_back();
        }
        text += "." + digits;
    }
    return text;
}

std::string Hex(Color c) {
    static const char* digits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The faces a reader may have for the program's face, in the order the program itself uses
// them, and where the first face that Linux readers have puts the baseline under the top.
struct Face {
    std::string families;
    double ascentPerEm;
};

Face FaceFor(const std::string& name) {
    // Noto Sans CJK JP first after the Windows and Apple faces: its ascent, 1.16 em, is the
    // one the labels are placed with on the desktop and in the browsers the tests run.
    const std::string gothic =
        "Meiryo, 'Hiragino Sans', 'Hiragino Kaku Gothic ProN', 'Yu Gothic UI', "
        "'Noto Sans CJK JP', 'Noto Sans JP', IPAPGothic, sans-serif";
    if (name.empty()) {
        return Face{"sans-serif", 1.16};
    }
    if (name == "メイリオ") {
        return Face{"メイリオ, " + gothic, 1.16};
    }
    return Face{"'" + Escaped(name) + "', " + gothic, 1.16};
}

}  // namespace

SvgWriter::SvgWriter(int width, int height, std::string title)
    : width_(std::max(1, width)), height_(std::max(1, height)), title_(std::move(title)) {}

std::string SvgWriter::Document() const {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        Number(width_ * kMillimetresPerPixel) + "mm\" height=\"" +
        Number(height_ * kMillimetresPerPixel) + "mm\" viewBox=\"0 0 " + std::to_string(width_) +
        " " + std::to_string(height_) + "\">\n<title>" + Escaped(title_) + "</title>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width_) + "\" height=\"" +
           std::to_string(height_) + "\" fill=\"" + Hex(background_) + "\"/>\n";
    svg += body_;
    svg += "</svg>\n";
    return svg;
}

double SvgWriter::X(double x) const {
    return (x - left_) / (right_ - left_) * width_;
}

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

void SvgWriter::Clear() {
    body_.clear();
}

void SvgWriter::SetPenWidth(int pixels) {
    penWidth_ = std::max(1, pixels);
}

void SvgWriter::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    const double px = X(x1), py = Y(y1), qx = X(x2), qy = Y(y2);
    if (px == qx && py == qy) {
        // A segment of no length is its round cap alone.
        body_ += "<circle cx=\"" + Number(px) + "\" cy=\"" + Number(py) + "\" r=\"" +
                 Number(penWidth_ / 2.0) + "\" fill=\"" + Hex(color) + "\"/>\n";
        return;
    }
    body_ += "<line x1=\"" + Number(px) + "\" y1=\"" + Number(py) + "\" x2=\"" + Number(qx) +
             "\" y2=\"" + Number(qy) + "\" stroke=\"" + Hex(color) + "\" stroke-width=\"" +
             std::to_string(penWidth_) + "\" stroke-linecap=\"round\"/>\n";
}

void SvgWriter::FillBox(float x1, float y1, float x2, float y2, Color color) {
    const double left = std::min(X(x1), X(x2));
    const double top = std::min(Y(y1), Y(y2));
    const double width = std::abs(X(x2) - X(x1));
    const double height = std::abs(Y(y2) - Y(y1));
    // Filled, and outlined with the pen as the screen's boxes are.
    body_ += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\" fill=\"" + Hex(color) + "\" stroke=\"" +
             Hex(color) + "\" stroke-width=\"" + std::to_string(penWidth_) +
             "\" stroke-linejoin=\"miter\"/>\n";
}

void SvgWriter::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    double span = static_cast<double>(end) - start;
    if (span < 0) {
        span += kTwoPi;
    }
    const double x = X(cx), y = Y(cy);
    const double r = std::abs(radius) * width_ / (right_ - left_);
    if (span == 0.0 || r == 0.0) {
        return;
    }
    // Counter-clockwise in a y-up world is counter-clockwise on the screen: sweep flag 0. A
    // whole circle is two halves, as one arc cannot end where it starts.
    const auto at = [&](double angle) {
        return Number(x + r * std::cos(angle)) + " " + Number(y - r * std::sin(angle));
    };
    std::string path = "M " + at(start);
    double from = start;
    double left = span;
    // A float's rounding leaves a sliver past a half: no piece of no length.
    while (left > 1e-6) {
        const double piece = std::min(left, std::numbers::pi);
        path += " A " + Number(r) + " " + Number(r) + " 0 0 0 " + at(from + piece);
        from += piece;
        left -= piece;
    }
    body_ += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + Hex(color) +
             "\" stroke-width=\"" + std::to_string(penWidth_) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

void SvgWriter::DrawDot(float x, float y, Color color) {
    const double px = X(x), py = Y(y);
    if (penWidth_ == 1) {
        // Exactly the one pixel under the point, as on the screen.
        body_ += "<rect x=\"" + Number(std::floor(px)) + "\" y=\"" + Number(std::floor(py)) +
                 "\" width=\"1\" height=\"1\" fill=\"" + Hex(color) + "\"/>\n";
        return;
    }
    body_ += "<circle cx=\"" + Number(px) + "\" cy=\"" + Number(py) + "\" r=\"" +
             Number(penWidth_ / 2.0) + "\" fill=\"" + Hex(color) + "\"/>\n";
}

void SvgWriter::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void SvgWriter::PrintText(const std::string& text) {
    const double points = fontPoints_ > 0.0f ? fontPoints_ : kDefaultPoints;
    const double size = points * 96.0 / 72.0;
    const Face face = FaceFor(fontName_);
    // The position is the text's top-left corner; SVG places text on its baseline.
    body_ += "<text x=\"" + Number(X(textX_)) + "\" y=\"" +
             Number(Y(textY_) + face.ascentPerEm * size) + "\" font-family=\"" + face.families +
             "\" font-size=\"" + Number(size) + "\" fill=\"" + Hex(textColor_) +
             "\" xml:space=\"preserve\">" + Escaped(text) + "</text>\n";
}

}  // namespace korvanto
