#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "drawing/DrawingSurface.h"

class QPainter;

namespace korvanto {

// The surface the window shows: both pictures are QImages of the client area's size, drawn
// with QPainter at the device pixel ratio of the screen, pen widths in logical pixels.
//
// Frames are redrawn from one clear to the next, mostly with the same calls as the frame
// before. So the surface keeps the calls since the last clear and paints them only when the
// visible picture is looked at: then it compares them with the calls the picture shows, and
// restores and redraws only where the two differ. A pixel that no differing call touches is
// painted by the same calls in the same order either way, so the picture is exactly the one
// that drawing every call at once gives.
class RasterSurface final : public DrawingSurface {
  public:
    enum class Redraw {
        Changes,     // defer and redraw only where the calls changed
        Everything,  // draw every call at once and copy the whole layer on a clear
    };

    // Labels are a letter or two that the label face holds: with neither fallback faces to
    // look up nor shaping to do, the first one costs no extra faces or shaping tables.
    static constexpr QFont::StyleStrategy kLabelStyleStrategy =
        static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::PreferNoShaping);

    explicit RasterSurface(QSize size = {1, 1}, qreal devicePixelRatio = 1.0,
                           Redraw redraw = Redraw::Changes);

    // New, background-filled pictures for a new client size; the scale stays as it was.
    void Resize(QSize size, qreal devicePixelRatio = 1.0);
    QSize size() const { return size_; }
    qreal devicePixelRatio() const { return devicePixelRatio_; }

    // Up to date with every call so far.
    const QImage& visiblePicture() const;
    const QImage& persistentLayer() const { return persistent_; }

    // Where the visible picture has changed since the last call, in logical pixels; brings the
    // picture up to date first.
    QRegion TakeDamage();

    // Called by Repaint; the window presents the visible picture from it.
    void setRepaintHandler(std::function<void()> handler) { repaintHandler_ = std::move(handler); }

    QPointF WorldToPixel(double x, double y) const;
    QPointF PixelToWorld(QPointF pixel) const;

    void SetScale(double left, double top, double right, double bottom) override;
    float ClientWidth() const override;
    float ClientHeight() const override;
    void SetBackground(Color color) override;
    void Clear() override;
    void SetPersistent(bool on) override;
    void Repaint() override;
    void SetPenWidth(int pixels) override;
    void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
    void FillBox(float x1, float y1, float x2, float y2, Color color) override;
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) override;
    void DrawDot(float x, float y, Color color) override;
    void SetTextColor(Color color) override;
    void SetFontSize(float points) override;
    void SetFontName(const std::string& name) override;
    void SetTextPosition(float x, float y) override;
    void PrintText(const std::string& text) override;

  private:
    // One drawing call in logical pixels, with everything that decides its pixels.
    struct Call {
        enum class Kind { Line, Box, Arc, Dot, Pixel, Text };
        Kind kind = Kind::Line;
        Color color;
        int penWidth = 1;
        QPointF p1;
        QPointF p2;
        double radius = 0.0;  // dots; arcs keep their bounds in p1 (top-left) and p2 (size)
        double startDegrees = 0.0;
        double spanDegrees = 0.0;
        int font = 0;  // generation of the font; the font itself is kept beside it
        QString text;
        QFont textFont;
        QRect textBounds;  // about the baseline origin
        QRect footprint;   // device pixels that the call may paint, clipped to the picture

        bool operator==(const Call& other) const;
    };

    QImage NewPicture() const;
    QRect Footprint(QRectF logical, double spread) const;

    // `image` is the painter's device; `deviceClip` the part of it the painter may change.
    void Draw(QPainter& painter, const Call& call, QImage& image, QRect deviceClip) const;
    // Paints the call now, or keeps it for the next look at the picture.
    void Add(Call call);
    // Brings the visible picture to the calls since the last clear.
    void Settle() const;
    void RedrawAll() const;
    void AddDamage(QRect deviceRect) const;
    void DamageEverything() const;
    void ForgetCalls();
    // The coverage of a text in the font of its call, drawn once and kept.
    struct TextMask {
        QImage coverage;  // alpha, device pixels
        QPointF offset;   // of its top-left corner from the text's baseline origin, logical
    };
    const TextMask& MaskOf(const Call& call) const;

    Redraw redraw_;
    QSize size_;
    qreal devicePixelRatio_ = 1.0;
    QImage persistent_;
    mutable QImage visible_;
    // Both pictures hold the background colour alone: wiping them again changes no pixel, and
    // start-up and every reset wipe them more than once before drawing.
    bool blank_ = false;

    // When true, the visible picture is the persistent layer with `shown_` drawn over it, and
    // `pending_` is what it must become; when false, calls are drawn at once.
    mutable bool followsCalls_ = true;
    mutable std::vector<Call> shown_;
    std::vector<Call> pending_;
    mutable bool settled_ = true;
    mutable std::vector<QRect> damage_;  // device pixels
    mutable bool damageEverything_ = false;

    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = -1.0;

    int penWidth_ = 1;
    bool persistentMode_ = false;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    QFont font_;
    int fontGeneration_ = 0;
    int metricsGeneration_ = -1;
    std::optional<QFontMetrics> metrics_;  // as a painter on the picture measures font_
    std::map<QString, QRect> textBounds_;  // of each text in that font
    mutable std::map<std::pair<int, QString>, TextMask> textMasks_;  // by font generation
    float textX_ = 0.0f;
    float textY_ = 0.0f;

    std::function<void()> repaintHandler_;
};

}  // namespace korvanto
