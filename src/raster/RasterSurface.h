// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "drawing/DrawCall.h"
#include "drawing/DrawingSurface.h"
#include "drawing/PixelRect.h"
#include "drawing/ViewMapping.h"
#include "raster/GlyphMasks.h"
#include "raster/LabelMetrics.h"

class QPainter;

namespace korvanto {

// The surface the window shows: both pictures are QImages of the client area's size at the
// device pixel ratio of the screen, pen widths in logical pixels.
//
// Frames are redrawn from one clear to the next, mostly with the same calls as the frame
// before. So the surface keeps the calls since the last clear and paints them only when it is
// brought up to date: then it compares them with the calls the picture shows, and restores and
// redraws only where the two differ. A pixel that no differing call touches is painted by the
// same calls in the same order either way, so the picture is exactly the one that drawing every
// call at once gives.
class RasterSurface final : public DrawingSurface {
  public:
    enum class Redraw {
        Changes,     // defer and redraw only where the calls changed
        Everything,  // draw every call at once and copy the whole layer on a clear
    };

    explicit RasterSurface(QSize size = {1, 1}, qreal devicePixelRatio = 1.0,
                           Redraw redraw = Redraw::Changes);

    // New, background-filled pictures for a new client size; the scale stays as it was.
    void Resize(QSize size, qreal devicePixelRatio = 1.0);
    QSize size() const { return QSize(view_.logicalWidth(), view_.logicalHeight()); }
    qreal devicePixelRatio() const { return view_.devicePixelRatio(); }
    const ViewMapping& mapping() const { return view_; }

    // Paints the calls made since the picture was last brought up to date, so that it shows
    // every call so far. The window does this before it presents the picture.
    void BringUpToDate();

    // As of the last BringUpToDate().
    const QImage& visiblePicture() const { return visible_; }
    const QImage& persistentLayer() const { return persistent_; }

    // Where the visible picture has changed since the last call, in logical pixels, as of the
    // last BringUpToDate().
    QRegion TakeDamage();

    // Called by Repaint, once the picture is up to date; the window presents it from there.
    void setRepaintHandler(std::function<void()> handler) { repaintHandler_ = std::move(handler); }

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
    // How the visible picture relates to the calls since the last clear.
    enum class State {
        // It is the persistent layer with `shown_` drawn over it, and `shown_` is every call.
        UpToDate,
        // As UpToDate, but `pending_` is what it must become: BringUpToDate() draws that.
        Behind,
        // Calls are drawn as they come and not kept, until the next clear: with Redraw::Everything
        // always, else once a call in the persistent mode has changed the layer under `shown_`.
        DrawingAtOnce,
    };

    QImage NewPicture() const;
    // `image` is the painter's device; `deviceClip` the part of it the painter may change.
    void Draw(QPainter& painter, const DrawCall& call, QImage& image, PixelRect deviceClip);
    // Paints the call now, or keeps it for BringUpToDate().
    void Add(DrawCall call);
    void RedrawAll();
    void ForgetCalls();
    void AddDamage(const PixelRect& deviceRect);
    void DamageEverything();
    bool DamagedEverywhere() const;

    Redraw redraw_;
    ViewMapping view_;
    QImage persistent_;
    QImage visible_;
    // Both pictures hold the background colour alone: wiping them again changes no pixel, and
    // start-up and every reset wipe them more than once before drawing.
    bool blank_ = false;

    State state_ = State::UpToDate;
    std::vector<DrawCall> shown_;
    std::vector<DrawCall> pending_;
    std::vector<PixelRect> damage_;  // device pixels; the whole picture once it all changed

    int penWidth_ = 1;
    bool persistentMode_ = false;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    std::string fontName_;
    double fontPoints_ = 0.0;
    QFont font_;  // of fontName_ and fontPoints_
    float textX_ = 0.0f;
    float textY_ = 0.0f;
    LabelMetrics metrics_;
    GlyphMasks masks_;

    std::function<void()> repaintHandler_;
};

}  // namespace korvanto
