// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>
#include <functional>
#include <string>

#include "pixels/DeferredSurface.h"
#include "qtsurface/GlyphMasks.h"
#include "qtsurface/LabelMetrics.h"

namespace korvanto {

// The surface the window shows: both pictures are QImages of the client area's size at the
// device pixel ratio of the screen, pen widths in logical pixels. Dots, segments, arcs and
// labels go straight into the pixels; boxes and single pixels through QPainter.
class RasterSurface final : public DeferredSurface {
  public:
    explicit RasterSurface(QSize size = {1, 1}, qreal devicePixelRatio = 1.0,
                           Redraw redraw = Redraw::Changes);

    // New, background-filled pictures for a new client size; the scale stays as it was.
    void Resize(QSize size, qreal devicePixelRatio = 1.0);
    QSize size() const { return QSize(mapping().logicalWidth(), mapping().logicalHeight()); }
    qreal devicePixelRatio() const { return mapping().devicePixelRatio(); }

    // As of the last BringUpToDate().
    const QImage& visiblePicture() const { return visible_; }
    const QImage& persistentLayer() const { return persistent_; }

    // Where the visible picture has changed since the last call, in logical pixels, as of the
    // last BringUpToDate().
    QRegion TakeDamage();

    // Called by Repaint, once the picture is up to date; the window presents it from there.
    void setRepaintHandler(std::function<void()> handler) { repaintHandler_ = std::move(handler); }

    void Repaint() override;

  private:
    QImage NewPicture() const;
    QImage& ImageOf(Picture picture) {
        return picture == Picture::Visible ? visible_ : persistent_;
    }
    // A painter on `image` that changes nothing outside `clip`, kept until EndDrawing().
    QPainter& PainterOn(QImage& image, const PixelRect& clip);

    void Fill(Picture picture, Color color) override;
    void RestoreFromLayer(const PixelRect& rect) override;
    void DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) override;
    void EndDrawing() override;
    TextMeasurement MeasureText(const std::string& text) override;
    void FontChanged() override;

    QImage persistent_;
    QImage visible_;
    // Active from the first box or pixel of a run of drawing to its end.
    QPainter painter_;
    PixelRect painterClip_;

    QFont font_;  // of fontName() and fontPoints()
    LabelMetrics metrics_;
    GlyphMasks masks_;

    std::function<void()> repaintHandler_;
};

}  // namespace korvanto
