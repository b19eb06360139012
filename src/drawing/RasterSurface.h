#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <functional>

#include "drawing/DrawingSurface.h"

class QPainter;

namespace korvanto {

// The surface the window shows: both pictures are QImages of the client area's size, drawn
// with QPainter at the device pixel ratio of the screen, pen widths in logical pixels.
class RasterSurface final : public DrawingSurface {
  public:
    explicit RasterSurface(QSize size = {1, 1}, qreal devicePixelRatio = 1.0);

    // New, background-filled pictures for a new client size; the scale stays as it was.
    void Resize(QSize size, qreal devicePixelRatio = 1.0);
    QSize size() const { return size_; }
    qreal devicePixelRatio() const { return devicePixelRatio_; }

    const QImage& visiblePicture() const { return visible_; }
    const QImage& persistentLayer() const { return persistent_; }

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
    QImage NewPicture() const;
    // Runs the drawing on the visible picture, and on the persistent layer while the mode is on.
    void Paint(const std::function<void(QPainter&)>& draw);
    double PixelsPerWorldX() const;

    QSize size_;
    qreal devicePixelRatio_ = 1.0;
    QImage persistent_;
    QImage visible_;

    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = -1.0;

    int penWidth_ = 1;
    bool persistentMode_ = false;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    QFont font_;
    float textX_ = 0.0f;
    float textY_ = 0.0f;

    std::function<void()> repaintHandler_;
};

}  // namespace korvanto
