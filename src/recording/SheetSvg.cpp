// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/SheetSvg.h"

#include <cmath>
#include <numbers>

#include "recording/SvgText.h"

namespace korvanto {

namespace {

// Writes a sheet as SVG by visiting its items in order with SvgItems, whose overload for the
// item's type appends an element to `body`. SVG paints later elements over earlier ones, so the
// order of the items is the order of painting. SheetSvg puts the header, the title and a white
// page in front and closes the document. Coordinates go out as they are, in millimetres, through
// the number and colour helpers of SvgText.
std::string Point(SheetPoint p) {
    return SvgNumber(p.x) + " " + SvgNumber(p.y);
}

// Shared by lines and arcs. The leading space lets it follow a closing quote directly, and fill
// "none" keeps an arc's path from being filled as an area.
std::string StrokeAttributes(const SheetStroke& stroke) {
    std::string out = " fill=\"none\" stroke=\"" + SvgColor(stroke.color) + "\" stroke-width=\"" +
                      SvgNumber(stroke.width) + "\" stroke-linecap=\"round\"";
    const std::vector<double> dashes = DashLengths(stroke.style);
    // No lengths means a solid line, so the attribute is left out. Lengths 2 and 0.5 give "2 0.5".
    if (!dashes.empty()) {
        out += " stroke-dasharray=\"";
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            if (i > 0) {
                out += ' ';
            }
            out += SvgNumber(dashes[i]);
        }
        out += "\"";
    }
    return out;
}

// std::visit needs a match for every alternative of SheetItem, so a new kind of item needs an
// overload here to compile. One object serves the whole sheet, as `body` grows from item to item.
class SvgItems {
  public:
    std::string body;

    void operator()(const SheetFill& fill) {
        body += "<rect x=\"" + SvgNumber(fill.rect.left) + "\" y=\"" + SvgNumber(fill.rect.top) +
                "\" width=\"" + SvgNumber(fill.rect.width()) + "\" height=\"" +
                SvgNumber(fill.rect.height()) + "\" fill=\"" + SvgColor(fill.color) + "\"/>\n";
    }

    void operator()(const SheetStroke& stroke) {
        if (stroke.kind == SheetStroke::Kind::Line) {
            body += "<line x1=\"" + SvgNumber(stroke.from.x) + "\" y1=\"" +
                    SvgNumber(stroke.from.y) + "\" x2=\"" + SvgNumber(stroke.to.x) + "\" y2=\"" +
                    SvgNumber(stroke.to.y) + "\"" + StrokeAttributes(stroke) + "/>\n";
            return;
        }
        // Angles are in radians, and the sheet's y grows downwards, so the sine is subtracted:
        // centre (50, 40), radius 10 and angle π/2 give (50, 30), above the centre.
        const auto at = [&](double angle) {
            return Point({stroke.centre.x + stroke.radius * std::cos(angle),
                          stroke.centre.y - stroke.radius * std::sin(angle)});
        };
        // Counter-clockwise on the paper is sweep flag 0; a piece is at most a half, as one arc
        // cannot end where it starts.
        std::string path = "M " + at(stroke.start);
        // Equal pieces: a span of 3π/2 gives ceil(1.5) = 2 pieces of 3π/4, a whole circle two
        // halves. With no piece past a half, the large-arc flag can stay 0.
        const int parts = std::max(1, static_cast<int>(std::ceil(stroke.span / std::numbers::pi)));
        for (int i = 1; i <= parts; ++i) {
            path += " A " + SvgNumber(stroke.radius) + " " + SvgNumber(stroke.radius) + " 0 0 0 " +
                    at(stroke.start + stroke.span * i / parts);
        }
        body += "<path d=\"" + path + "\"" + StrokeAttributes(stroke) + "/>\n";
    }

    // `at` is the middle of a disc or square and `size` its full width: at (20, 30) with size 4,
    // the disc has radius 2 and the square starts at (18, 28).
    void operator()(const SheetMark& mark) {
        const std::string colour = SvgColor(mark.color);
        switch (mark.shape) {
            case MarkShape::Disc:
                body += "<circle cx=\"" + SvgNumber(mark.at.x) + "\" cy=\"" + SvgNumber(mark.at.y) +
                        "\" r=\"" + SvgNumber(mark.size / 2.0) + "\" fill=\"" + colour + "\"/>\n";
                break;
            case MarkShape::Square:
                body += "<rect x=\"" + SvgNumber(mark.at.x - mark.size / 2.0) + "\" y=\"" +
                        SvgNumber(mark.at.y - mark.size / 2.0) + "\" width=\"" +
                        SvgNumber(mark.size) + "\" height=\"" + SvgNumber(mark.size) +
                        "\" fill=\"" + colour + "\"/>\n";
                break;
            // An outline without a fill, so what was painted before shows through the inside.
            case MarkShape::Triangle: {
                const TriangleCorners t = TriangleOf(mark);
                body += "<polygon points=\"" + Point(t.corners[0]) + " " + Point(t.corners[1]) +
                        " " + Point(t.corners[2]) + "\" fill=\"none\" stroke=\"" + colour +
                        "\" stroke-width=\"" + SvgNumber(TriangleLineWidth(mark)) +
                        "\" stroke-linejoin=\"round\"/>\n";
                break;
            }
        }
    }

    // The origin is already on the baseline, so no ascent is added here, unlike in
    // SvgWriter::PrintText. Without xml:space, runs of spaces would collapse into one.
    void operator()(const SheetText& text) {
        body += "<text x=\"" + SvgNumber(text.origin.x) + "\" y=\"" + SvgNumber(text.origin.y) +
                "\" font-family=\"" + SvgFaceFor(text.face).families + "\" font-size=\"" +
                SvgNumber(text.size) + "\" fill=\"" + SvgColor(text.color) +
                "\" xml:space=\"preserve\">" + SvgEscaped(text.text) + "</text>\n";
    }
};

}  // namespace

std::string SheetSvg(const Sheet& sheet) {
    const std::string width = SvgNumber(sheet.width);
    const std::string height = SvgNumber(sheet.height);
    // The same numbers serve as size and viewBox: a 210 by 297 sheet gets "210mm" and "0 0 210
    // 297", so one unit is one millimetre.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height +
        "\">\n<title>" + SvgEscaped(sheet.title) + "</title>\n";
    // Comes first so that it lies under the items; SVG has no page colour of its own.
    svg += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n";
    SvgItems items;
    for (const SheetItem& item : sheet.items) {
        std::visit(items, item);
    }
    svg += items.body;
    svg += "</svg>\n";
    return svg;
}

}  // namespace korvanto
