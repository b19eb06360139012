// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/WorksheetPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanto {

namespace {

// Finds the part of the window that a logged drawing fills, and draws that part on another surface
// with an optional caption below. LayOutWorksheet replays the log onto a surface that only gathers
// extents, then gives the area found both in whole pixels and in world units. DrawWorksheet
// replays the same log through a wrapper that holds the worksheet's scale, then adds the caption.
// The layout is all that passes between the two, so the log should not change in between, or the
// drawing may no longer fit the area measured.
constexpr double kMargin = 12.0;       // logical pixels of white around the drawing
constexpr double kGroundStrip = 20.0;  // of the ground under the ground line
constexpr double kCaptionGap = 6.0;    // between the picture and the caption's line

double PixelsPerPoint() {
    return 96.0 / 72.0;
}

// A generous width of a text in the label face: the caption must never be cut off, and the
// worksheet has no font to measure with. Full-width characters take an em, others 0.6.
double EstimatedTextWidth(const std::string& text, float points) {
    // An em is the font size in pixels: 12 points are 16.
    const double em = points * PixelsPerPoint();
    double width = 0.0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, else four. Every multi-byte character counts as full width, so an
        // accented Latin letter is overestimated rather than cut off. At 12 points "A" adds 9.6
        // pixels and "メ" 16.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length == 1 ? 0.6 * em : em;
        i += length;
    }
    return width;
}

// Rounded up to whole pixels: 12 points give 1.45 * 16 = 23.2, so 24.
double LineHeight(float points) {
    return std::ceil(1.45 * points * PixelsPerPoint());
}

// An extent in pixels that starts inside out, so that the first point added sets all four edges
// and adding an empty box changes nothing.
struct Box {
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    bool empty() const { return left > right; }
    void Add(double x, double y, double halfWidth) {
        left = std::min(left, x - halfWidth);
        right = std::max(right, x + halfWidth);
        top = std::min(top, y - halfWidth);
        bottom = std::max(bottom, y + halfWidth);
    }
    void Add(const Box& other) {
        left = std::min(left, other.left);
        right = std::max(right, other.right);
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
};

// Takes the extent of every call it is given, in the log's logical pixels: the drawing apart
// from the ground, which spans the picture from edge to edge.
class BoundsSurface final : public DrawingSurface {
  public:
    // The size must be the log's own client size, as the pixel extents and the edge test in Take
    // are measured against it.
    BoundsSurface(float width, float height) : width_(width), height_(height) {}

    Box drawing;
    double groundTop = INFINITY;  // of the highest call that spans the picture

    void SetScale(double left, double top, double right, double bottom) override {
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
    }
    float ClientWidth() const override { return width_; }
    float ClientHeight() const override { return height_; }
    void SetBackground(Color) override {}
    void Clear() override {}
    void SetPersistent(bool) override {}
    void Repaint() override {}
    void SetPenWidth(int pixels) override { pen_ = std::max(1, pixels); }
    void DrawLine(float x1, float y1, float x2, float y2, Color) override {
        Box box;
        box.Add(X(x1), Y(y1), pen_ / 2.0);
        box.Add(X(x2), Y(y2), pen_ / 2.0);
        Take(box);
    }
    // Two opposite corners span the same extent as a line between them, whichever corner comes
    // first, and half the pen covers the outline.
    void FillBox(float x1, float y1, float x2, float y2, Color color) override {
        DrawLine(x1, y1, x2, y2, color);
    }
    // An end before the start means that the arc passes angle zero. From 350 to 10 degrees, here
    // in radians, the span becomes 20 and the end 370, so the quarter at 360 lies inside and gives
    // the rightmost point. The two ends alone would miss it.
    void DrawArc(float cx, float cy, float radius, Color, float start, float end) override {
        double span = static_cast<double>(end) - start;
        if (span < 0) {
            span += 2 * std::numbers::pi;
        }
        const double r = std::abs(radius) * PixelsPerUnit();
        const auto at = [&](double angle, Box& box) {
            // Angles run counter-clockwise while pixel rows count downwards, hence the minus for
            // y.
            box.Add(X(cx) + r * std::cos(angle), Y(cy) - r * std::sin(angle), pen_ / 2.0);
        };
        Box box;
        at(start, box);
        at(start + span, box);
        // The arc's extreme points in the directions it passes.
        for (int quarter = 0; quarter < 8; ++quarter) {
            const double angle = quarter * std::numbers::pi / 2;
            if (angle > start && angle < start + span) {
                at(angle, box);
            }
        }
        Take(box);
    }
    void DrawDot(float x, float y, Color) override {
        Box box;
        // The extra half pixel allows for a dot snapped to the pixel grid: with pen 1 the box
        // reaches a whole pixel each way, so a point at 10.9 still covers the pixel from 10 to 11.
        box.Add(X(x), Y(y), std::max(1, pen_) / 2.0 + 0.5);
        Take(box);
    }
    void SetTextColor(Color) override {}
    void SetFontSize(float points) override { points_ = points; }
    void SetFontName(const std::string&) override {}
    void SetTextPosition(float x, float y) override {
        textX_ = x;
        textY_ = y;
    }
    // The text position is the top-left corner, so the box grows right and down from it. The width
    // is an estimate and the font name plays no part.
    void PrintText(const std::string& text) override {
        Box box;
        box.Add(X(textX_), Y(textY_), 0.0);
        box.Add(X(textX_) + EstimatedTextWidth(text, points_), Y(textY_) + LineHeight(points_),
                0.0);
        Take(box);
    }

  private:
    double PixelsPerUnit() const { return width_ / (right_ - left_); }
    double X(double x) const { return (x - left_) / (right_ - left_) * width_; }
    double Y(double y) const { return (y - top_) / (bottom_ - top_) * height_; }
    // Any call that reaches both side edges, within half a pixel, counts as ground, whatever its
    // kind. In a window 800 wide, a box from 0 to 799.6 is ground and one from 20 to 800 is
    // drawing. Ground is kept out of the drawing's extent because it would stretch it to the full
    // width.
    void Take(const Box& box) {
        if (box.left <= 0.5 && box.right >= width_ - 0.5) {
            groundTop = std::min(groundTop, box.top);
        } else {
            drawing.Add(box);
        }
    }

    float width_;
    float height_;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = -1.0;
    int pen_ = 1;
    // Holds until the log sends a size, which Replay does only for text that had one set.
    float points_ = 12.0f;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
};

// Shows the world of the worksheet whatever scale the replayed calls were drawn with: the
// log's calls all share the window's scale, which the worksheet's replaces.
class WorksheetScale final : public DrawingSurface {
  public:
    // The scale has to be on the target before the replay starts, since no later one gets through.
    // The bottom comes separately because it includes the caption's strip, which the layout's own
    // bottom doesn't.
    WorksheetScale(DrawingSurface& target, const WorksheetLayout& layout, double bottom)
        : target_(target) {
        target_.SetScale(layout.left, layout.top, layout.right, bottom);
    }

    // Dropped on purpose: Replay begins by sending the log's scale, which would undo the one set
    // in the constructor. Coordinates are world units and pass through unchanged.
    void SetScale(double, double, double, double) override {}
    float ClientWidth() const override { return target_.ClientWidth(); }
    float ClientHeight() const override { return target_.ClientHeight(); }
    void SetBackground(Color color) override { target_.SetBackground(color); }
    void Clear() override { target_.Clear(); }
    void SetPersistent(bool on) override { target_.SetPersistent(on); }
    void Repaint() override { target_.Repaint(); }
    void SetPenWidth(int pixels) override { target_.SetPenWidth(pixels); }
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override {
        target_.DrawLine(x1, y1, x2, y2, color);
    }
    void FillBox(float x1, float y1, float x2, float y2, Color color) override {
        target_.FillBox(x1, y1, x2, y2, color);
    }
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override {
        target_.DrawArc(cx, cy, radius, color, start, end);
    }
    void DrawDot(float x, float y, Color color) override { target_.DrawDot(x, y, color); }
    void SetTextColor(Color color) override { target_.SetTextColor(color); }
    void SetFontSize(float points) override { target_.SetFontSize(points); }
    void SetFontName(const std::string& name) override { target_.SetFontName(name); }
    void SetTextPosition(float x, float y) override { target_.SetTextPosition(x, y); }
    void PrintText(const std::string& text) override { target_.PrintText(text); }

  private:
    DrawingSurface& target_;
};

}  // namespace

// Works in window pixels first and converts to world units at the end.
WorksheetLayout LayOutWorksheet(const PictureLog& log, const std::string& caption) {
    const double width = log.ClientWidth();
    const double height = log.ClientHeight();
    BoundsSurface bounds(static_cast<float>(width), static_cast<float>(height));
    log.Replay(bounds);
    const PictureLog::WorldWindow world = log.worldWindow();

    Box area = bounds.drawing;
    // Infinity means that no call spanned the window.
    if (bounds.groundTop != INFINITY) {
        // With ground alone, the area is the full width at the ground's top, and the next step
        // gives it the height of the strip.
        if (area.empty()) {
            area = Box{0.0, bounds.groundTop, width, bounds.groundTop};
        }
        area.bottom = std::max(area.bottom, bounds.groundTop + kGroundStrip);
    }
    // Nothing was drawn: the whole window is the picture.
    if (area.empty()) {
        area = Box{0.0, 0.0, width, height};
    }
    // Whole logical pixels of the window, within it.
    double left = std::max(0.0, std::floor(area.left - kMargin));
    double right = std::min(width, std::ceil(area.right + kMargin));
    const double top = std::max(0.0, std::floor(area.top - kMargin));
    // No margin is added below, unlike on the other three sides.
    const double bottom = std::min(height, std::ceil(area.bottom));

    WorksheetLayout layout;
    layout.caption = caption;
    if (!caption.empty()) {
        // The caption needs its estimated width and a margin on each side.
        const double needed = std::ceil(EstimatedTextWidth(caption, kCaptionPoints) + 2 * kMargin);
        if (right - left < needed) {
            // Beyond the window's edges the picture is the background.
            const double grow = needed - (right - left);
            // An odd number of pixels is split without loss: of 105 to add, 52 go left and 53
            // right. The left edge may become negative here, and so may the layout's pixelLeft.
            left -= std::floor(grow / 2);
            right += std::ceil(grow / 2);
        }
        // The gap above, one line, and half a margin below: a line of 24 pixels would make 6 + 24
        // + 6 = 36. Without a caption the height keeps its initial value.
        layout.captionHeight =
            static_cast<int>(kCaptionGap + LineHeight(kCaptionPoints) + kMargin / 2);
    }
    // The vertical factor is negative when the world's y points up. With a world from 0 to 8
    // across 800 pixels and from 4 down to 0 across 400, the factors are 0.01 and -0.01, and pixel
    // 100, 100 becomes 1, 3.
    const double unitsPerPixelX = (world.right - world.left) / width;
    const double unitsPerPixelY = (world.bottom - world.top) / height;
    layout.left = world.left + left * unitsPerPixelX;
    layout.right = world.left + right * unitsPerPixelX;
    layout.top = world.top + top * unitsPerPixelY;
    layout.bottom = world.top + bottom * unitsPerPixelY;
    layout.pixelLeft = static_cast<int>(left);
    layout.pixelTop = static_cast<int>(top);
    layout.pictureWidth = static_cast<int>(right - left);
    layout.pictureHeight = static_cast<int>(bottom - top);
    return layout;
}

// One window pixel stays one pixel only if the target's client area is pictureWidth by
// pictureHeight plus captionHeight, because the scale is stretched over whatever size the target
// has.
void DrawWorksheet(const PictureLog& log, const WorksheetLayout& layout, DrawingSurface& target) {
    // An empty picture draws nothing, and the divisions below need sizes above zero.
    if (layout.pictureWidth <= 0 || layout.pictureHeight <= 0) {
        return;
    }
    const double unitsPerPixelY = (layout.bottom - layout.top) / layout.pictureHeight;
    // Extends the world downwards at the picture's own scale: at -0.01 units a pixel, a caption of
    // 36 pixels lowers the bottom by 0.36, so the drawing isn't squeezed.
    const double bottom = layout.bottom + layout.captionHeight * unitsPerPixelY;
    WorksheetScale scaled(target, layout, bottom);
    log.Replay(scaled);
    if (layout.captionHeight == 0) {
        return;
    }
    const auto f = [](double v) { return static_cast<float>(v); };
    const double unitsPerPixelX = (layout.right - layout.left) / layout.pictureWidth;
    // The line under the picture is white whatever the ground drew there; a box's edge reaches
    // half a pixel beyond it.
    target.SetPenWidth(1);
    // The corners are in world units, as the target still has the worksheet's scale. This must
    // follow the replay, to cover what the ground drew below the picture.
    target.FillBox(f(layout.left), f(layout.bottom + 0.5 * unitsPerPixelY), f(layout.right),
                   f(bottom), kWhite);
    // The replay leaves the colour and face of the log's last label on the target, so the caption
    // sets all of its own.
    target.SetTextColor(kBlack);
    target.SetFontSize(kCaptionPoints);
    target.SetFontName(kCaptionFontName);
    target.SetTextPosition(f(layout.left + kMargin * unitsPerPixelX),
                           f(layout.bottom + kCaptionGap * unitsPerPixelY));
    target.PrintText(layout.caption);
}

}  // namespace korvanto
