// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <functional>
#include <string>

#include "pixels/DeferredSurface.h"
#include "qtsurface/GlyphMasks.h"
#include "qtsurface/LabelMetrics.h"

namespace korvanto {

// The surface the window shows: both pictures are QImages of the client area's size at the
// device pixel ratio of the screen, pen widths in logical pixels, drawn by the coverage
// rasteriser; Qt renders and measures the labels' text.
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

    PixelView Pixels(Picture picture) override;
    LabelMask MaskOf(const DrawCall& call) override;
    TextMeasurement MeasureText(const std::string& text) override;
    void FontChanged() override;

    QImage persistent_;
    QImage visible_;

    QFont font_;  // of fontName() and fontPoints()
    LabelMetrics metrics_;
    GlyphMasks masks_;

    std::function<void()> repaintHandler_;
};

}  // namespace korvanto
