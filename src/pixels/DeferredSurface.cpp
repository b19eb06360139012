// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/DeferredSurface.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "pixels/ChangedFootprints.h"
#include "pixels/DisjointRects.h"
#include "pixels/PixelColor.h"
#include "pixels/StrokeArea.h"

namespace korvanto {

namespace {

// Past this share of the picture, one whole copy and one pass over every call is cheaper.
constexpr long long kWholeRedrawShare = 2;

}  // namespace

void DeferredSurface::SetPixels(int logicalWidth, int logicalHeight, double devicePixelRatio) {
    view_ = view_.WithPixels(logicalWidth, logicalHeight, devicePixelRatio);
    blank_ = true;
    ForgetCalls();
    DamageEverything();
}

void DeferredSurface::Fill(Picture picture, Color color) {
    const PixelView pixels = Pixels(picture);
    const std::uint32_t word = OpaqueWord(color, pixels.order);
    if (pixels.stride == pixels.width) {
        std::fill_n(pixels.pixels, static_cast<std::size_t>(pixels.width) * pixels.height, word);
        return;
    }
    for (int y = 0; y < pixels.height; ++y) {
        std::fill_n(pixels.Row(y), pixels.width, word);
    }
}

void DeferredSurface::RestoreFromLayer(const PixelRect& rect) {
    const PixelView from = Pixels(Picture::Persistent);
    const PixelView to = Pixels(Picture::Visible);
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width()) * sizeof(std::uint32_t);
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::memcpy(to.Row(y) + rect.left, from.Row(y) + rect.left, rowBytes);
    }
}

void DeferredSurface::DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) {
    const PixelView pixels = Pixels(picture);
    if (call.kind == DrawCall::Kind::Text) {
        RasteriseText(pixels, view_, call, MaskOf(call), clip);
    } else {
        RasteriseCall(pixels, view_, call, boxEdges_, clip);
    }
}

void DeferredSurface::ForgetCalls() {
    shown_.clear();
    pending_.clear();
    state_ = redraw_ == Redraw::Changes ? State::UpToDate : State::DrawingAtOnce;
}

void DeferredSurface::SetScale(double left, double top, double right, double bottom) {
    view_ = view_.WithWorld(left, top, right, bottom);
}

float DeferredSurface::ClientWidth() const {
    return static_cast<float>(view_.logicalWidth());
}

float DeferredSurface::ClientHeight() const {
    return static_cast<float>(view_.logicalHeight());
}

void DeferredSurface::SetBackground(Color color) {
    // A blank picture wiped in its own colour shows what it showed: no damage, so that a front
    // end that shows the background itself puts no pixel for it.
    if (!blank_ || color != background_) {
        Fill(Picture::Persistent, color);
        Fill(Picture::Visible, color);
        blank_ = true;
        DamageEverything();
    }
    background_ = color;
    ForgetCalls();
}

void DeferredSurface::Clear() {
    if (persistentMode_) {
        if (!blank_) {
            Fill(Picture::Persistent, background_);
            Fill(Picture::Visible, background_);
            blank_ = true;
            DamageEverything();
        }
        ForgetCalls();
        return;
    }
    switch (state_) {
        case State::DrawingAtOnce:
            RestoreFromLayer(view_.DeviceBounds());
            ForgetCalls();
            DamageEverything();
            break;
        case State::UpToDate:
        case State::Behind:
            // The layer is restored where the calls change, when the picture is brought up to date.
            pending_.clear();
            state_ = shown_.empty() ? State::UpToDate : State::Behind;
            break;
    }
}

void DeferredSurface::SetPersistent(bool on) {
    persistentMode_ = on;
}

void DeferredSurface::SetPenWidth(int pixels) {
    penWidth_ = std::max(1, pixels);
}

std::vector<PixelRect> DeferredSurface::TakeDeviceDamage() {
    if (damage_.size() <= 1 || damageDisjoint_) {
        damageDisjoint_ = false;
        return std::exchange(damage_, {});
    }
    // Regions of one bringing up to date are disjoint already; those of several may overlap.
    tiles_.Reset(view_.DeviceBounds());
    for (const PixelRect& rect : damage_) {
        tiles_.Add(rect);
    }
    damage_.clear();
    return tiles_.Regions();
}

bool DeferredSurface::DamagedEverywhere() const {
    return damage_.size() == 1 && damage_.front() == view_.DeviceBounds();
}

void DeferredSurface::AddDamage(const PixelRect& rect) {
    if (!rect.isEmpty() && !DamagedEverywhere()) {
        damageDisjoint_ = false;
        damage_.push_back(rect);
    }
}

void DeferredSurface::DamageEverything() {
    damage_.assign(1, view_.DeviceBounds());
    damageDisjoint_ = false;
}

void DeferredSurface::Add(DrawCall call) {
    if (HasNoPixels()) {
        return;
    }
    blank_ = false;
    if (state_ != State::DrawingAtOnce && !persistentMode_) {
        pending_.push_back(std::move(call));
        state_ = State::Behind;
        return;
    }
    BringUpToDate();
    const PixelRect bounds = view_.DeviceBounds();
    DrawOn(Picture::Visible, call, bounds);
    if (persistentMode_) {
        DrawOn(Picture::Persistent, call, bounds);
        // The layer changed under the calls shown: until the next clear, draw as the calls come.
        shown_.clear();
        pending_.clear();
        state_ = State::DrawingAtOnce;
    }
    EndDrawing();
    if (redraw_ == Redraw::Everything) {
        DamageEverything();
    } else {
        AddDamage(call.footprint);
    }
}

void DeferredSurface::BringUpToDate() {
    if (state_ != State::Behind) {
        return;
    }
    state_ = State::UpToDate;
    const PixelRect bounds = view_.DeviceBounds();
    std::vector<PixelRect> regions;
    const std::vector<const DrawCall*> changed = ChangedCalls(shown_, pending_);
    if (changed.size() >= pending_.size()) {
        // Most of the picture changes, as after a clear or a jump: the merged footprints cost
        // less to find than the strokes' tiles, and most of it is redrawn either way.
        std::vector<PixelRect> footprints;
        footprints.reserve(changed.size());
        for (const DrawCall* call : changed) {
            footprints.push_back(call->footprint);
        }
        regions = MergeIntoDisjoint(std::move(footprints));
    } else {
        tiles_.Reset(bounds);
        for (const DrawCall* call : changed) {
            areas_.clear();
            AddStrokeArea(*call, view_, areas_);
            for (const PixelRect& area : areas_) {
                tiles_.Add(area);
            }
        }
        regions = tiles_.Regions();
    }
    shown_ = pending_;
    if (regions.empty()) {
        return;
    }

    if (TotalArea(regions) * kWholeRedrawShare > bounds.area()) {
        regions.assign(1, bounds);
    }
    // The regions are disjoint and each is drawn only inside itself, so restoring them all first
    // gives the same pixels as restoring and drawing one after another.
    const bool firstDamage = damage_.empty();
    for (const PixelRect& region : regions) {
        RestoreFromLayer(region);
        AddDamage(region);
    }
    damageDisjoint_ = firstDamage;
    // Most calls lie away from every region: they are left out once, not once per region.
    PixelRect reach;
    for (const PixelRect& region : regions) {
        reach = reach.United(region);
    }
    nearby_.clear();
    for (const DrawCall& call : pending_) {
        if (call.footprint.Intersects(reach)) {
            nearby_.push_back(&call);
        }
    }
    for (const PixelRect& region : regions) {
        for (const DrawCall* call : nearby_) {
            if (call->footprint.Intersects(region)) {
                DrawOn(Picture::Visible, *call, region);
            }
        }
    }
    EndDrawing();
}

void DeferredSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    Add(LineCall(view_, {x1, y1}, {x2, y2}, penWidth_, color));
}

void DeferredSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    Add(BoxCall(view_, {x1, y1}, {x2, y2}, penWidth_, color));
}

void DeferredSurface::DrawArc(float cx, float cy, float radius, Color color, float start,
                              float end) {
    Add(ArcCall(view_, {cx, cy}, radius, start, end, penWidth_, color));
}

void DeferredSurface::DrawDot(float x, float y, Color color) {
    Add(DotCall(view_, {x, y}, penWidth_, color));
}

void DeferredSurface::SetTextColor(Color color) {
    textColor_ = color;
}

void DeferredSurface::SetFontSize(float points) {
    if (fontPoints_ != points) {
        fontPoints_ = points;
        FontChanged();
    }
}

void DeferredSurface::SetFontName(const std::string& name) {
    if (fontName_ != name) {
        fontName_ = name;
        FontChanged();
    }
}

void DeferredSurface::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void DeferredSurface::PrintText(const std::string& text) {
    if (HasNoPixels()) {
        return;
    }
    Add(TextCall(view_, {textX_, textY_}, text, fontName_, fontPoints_, MeasureText(text),
                 textColor_));
}

}  // namespace korvanto
