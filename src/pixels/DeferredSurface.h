// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "pixels/DrawCall.h"
#include "pixels/PixelRect.h"
#include "pixels/PixelView.h"
#include "pixels/RasteriseCall.h"
#include "pixels/StrokeArea.h"
#include "pixels/ViewMapping.h"
#include "scene/DrawingSurface.h"

namespace korvanto {

// The rules of a surface that holds its two pictures as pixels, whatever holds the pixels: what
// a clear and a background do to them, and when a call is painted.
//
// Frames are redrawn from one clear to the next, mostly with the same calls as the frame
// before. So the surface keeps the calls since the last clear and paints them only when it is
// brought up to date: then it compares them with the calls the picture shows, and restores and
// redraws only where the two differ. A pixel that no differing call touches is painted by the
// same calls in the same order either way, so the picture is exactly the one that drawing every
// call at once gives.
//
// Every pixel is drawn here, by the coverage rasteriser. A surface built on this one only holds
// the pixels and renders and measures the labels' text, through the hooks below.
class DeferredSurface : public DrawingSurface {
  public:
    enum class Redraw {
        Changes,     // defer and redraw only where the calls changed
        Everything,  // draw every call at once and copy the whole layer on a clear
    };

    const ViewMapping& mapping() const { return view_; }

    // Paints the calls made since the picture was last brought up to date, so that it shows
    // every call so far. The front end does this before it presents the picture.
    void BringUpToDate();

    // Where the visible picture has changed since the last call, in device pixels, disjoint, as
    // of the last BringUpToDate().
    std::vector<PixelRect> TakeDeviceDamage();

    // The ascent of `text` in the font the next print uses, logical pixels: what places a text
    // by its baseline.
    int textAscent(const std::string& text) { return MeasureText(text).ascent; }

    void SetScale(double left, double top, double right, double bottom) final;
    float ClientWidth() const final;
    float ClientHeight() const final;
    void SetBackground(Color color) final;
    void Clear() final;
    void SetPersistent(bool on) final;
    void SetPenWidth(int pixels) final;
    void DrawLine(float x1, float y1, float x2, float y2, Color color) final;
    void FillBox(float x1, float y1, float x2, float y2, Color color) final;
    void DrawArc(float cx, float cy, float radius, Color color, float start, float end) final;
    void DrawDot(float x, float y, Color color) final;
    void SetTextColor(Color color) final;
    void SetFontSize(float points) final;
    void SetFontName(const std::string& name) final;
    void SetTextPosition(float x, float y) final;
    void PrintText(const std::string& text) final;

  protected:
    enum class Picture { Persistent, Visible };

    explicit DeferredSurface(Redraw redraw = Redraw::Changes, BoxEdges boxEdges = BoxEdges::Blended)
        : redraw_(redraw), boxEdges_(boxEdges) {}

    // The pictures are made anew for these pixels: no call is shown, all of it is damage. The
    // surface then makes them, filled with background().
    void SetPixels(int logicalWidth, int logicalHeight, double devicePixelRatio);
    Color background() const { return background_; }
    // Of the text printed next; 0 points is the surface's default size.
    const std::string& fontName() const { return fontName_; }
    double fontPoints() const { return fontPoints_; }

    // The pixels of a picture, of the size of mapping().DeviceBounds().
    virtual PixelView Pixels(Picture picture) = 0;
    // The coverage of a text call, kept by the surface for as long as the pictures' pixels.
    virtual LabelMask MaskOf(const DrawCall& call) = 0;
    // In the current font.
    virtual TextMeasurement MeasureText(const std::string& text) = 0;
    virtual void FontChanged() {}

    // The pixel work, in device pixels, on Pixels(); virtual only so that a test can watch it.
    virtual void Fill(Picture picture, Color color);
    // Copies the rectangle of the persistent layer onto the visible picture.
    virtual void RestoreFromLayer(const PixelRect& rect);
    // Paints the call, changing no pixel outside `clip`.
    virtual void DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip);
    // After a run of DrawOn().
    virtual void EndDrawing() {}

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

    bool HasNoPixels() const { return view_.DeviceBounds().isEmpty(); }
    // Paints the call now, or keeps it for BringUpToDate().
    void Add(DrawCall call);
    void ForgetCalls();
    void AddDamage(const PixelRect& rect);
    void DamageEverything();
    bool DamagedEverywhere() const;

    Redraw redraw_;
    BoxEdges boxEdges_;
    ViewMapping view_;
    // Both pictures hold the background colour alone: wiping them again changes no pixel, and
    // start-up and every reset wipe them more than once before drawing.
    bool blank_ = false;

    State state_ = State::UpToDate;
    std::vector<DrawCall> shown_;
    std::vector<DrawCall> pending_;
    std::vector<PixelRect> damage_;  // device pixels; the whole picture once it all changed
    bool damageDisjoint_ = false;    // `damage_` is the regions of one bringing up to date
    TileCover tiles_;                // kept for its storage
    std::vector<PixelRect> areas_;
    std::vector<const DrawCall*> nearby_;  // of the regions redrawn; kept for its storage

    int penWidth_ = 1;
    bool persistentMode_ = false;
    Color background_ = kWhite;
    Color textColor_ = kBlack;
    std::string fontName_;
    double fontPoints_ = 0.0;
    float textX_ = 0.0f;
    float textY_ = 0.0f;
};

}  // namespace korvanto
