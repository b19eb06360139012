// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "raster/RasterSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/ChangedFootprints.h"
#include "drawing/CoverageRaster.h"
#include "drawing/DisjointRects.h"
#include "raster/QtPixels.h"

namespace korvanto {

namespace {

// Keeps a persistent layer and a visible picture, which is that layer with calls drawn over it,
// and puts off the drawing where it can. Shapes and text go through Add, which queues them in
// pending_ or paints them at once, depending on the state and the persistent mode. BringUpToDate
// compares pending_ with shown_, restores the regions that differ from the layer and redraws the
// calls that touch them. Changes to the visible picture are gathered as damage in device pixels,
// which TakeDamage hands out in logical pixels and empties.
QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// Fonts are sized as on a 96 dpi screen whatever the picture's ratio.
constexpr int kDotsPerMeterAt96Dpi = 3780;

// Past this share of the picture, one whole copy and one pass over every call is cheaper.
constexpr long long kWholeRedrawShare = 2;

// Copies rows of 32-bit pixels without any clipping: `rect` must lie within both images, in device
// pixels.
void CopyPixels(const QImage& from, QImage& to, const PixelRect& rect) {
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    const qsizetype fromLine = from.bytesPerLine();
    const qsizetype toLine = to.bytesPerLine();
    const uchar* source = from.constBits() + rect.top * fromLine + rect.left * sizeof(QRgb);
    // bits() detaches an image that shares its data, so the pointer is taken once, before any row
    // is written.
    uchar* target = to.bits() + rect.top * toLine + rect.left * sizeof(QRgb);
    for (int row = 0; row < rect.height(); ++row) {
        std::memcpy(target + row * toLine, source + row * fromLine, rowBytes);
    }
}

}  // namespace

RasterSurface::RasterSurface(QSize size, qreal devicePixelRatio, Redraw redraw) : redraw_(redraw) {
    Resize(size, devicePixelRatio);
}

void RasterSurface::Resize(QSize size, qreal devicePixelRatio) {
    size = size.expandedTo(QSize(0, 0));
    // NewPicture and DamageEverything read the view, so it is changed before either runs.
    view_ = view_.WithPixels(size.width(), size.height(), devicePixelRatio);
    persistent_ = NewPicture();
    visible_ = NewPicture();
    blank_ = true;
    // The kept calls have footprints worked out for the old pixels, so they can't be compared with
    // or drawn among new ones.
    ForgetCalls();
    metrics_.Forget();
    masks_ = GlyphMasks(devicePixelRatio);
    DamageEverything();
}

QImage RasterSurface::NewPicture() const {
    const PixelRect device = view_.DeviceBounds();
    QImage image(device.width(), device.height(), QImage::Format_RGB32);
    // With the ratio set, a painter on the picture works in logical pixels although the image is
    // sized in device pixels.
    image.setDevicePixelRatio(view_.devicePixelRatio());
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(ToQColor(background_));
    return image;
}

void RasterSurface::ForgetCalls() {
    shown_.clear();
    pending_.clear();
    // A clear thus ends the drawing at once that a persistent call began, but not the one that
    // Redraw::Everything asks for.
    state_ = redraw_ == Redraw::Changes ? State::UpToDate : State::DrawingAtOnce;
}

void RasterSurface::SetScale(double left, double top, double right, double bottom) {
    // Only later calls see the new scale; those already queued hold points that were mapped when
    // they were made.
    view_ = view_.WithWorld(left, top, right, bottom);
}

float RasterSurface::ClientWidth() const {
    return static_cast<float>(view_.logicalWidth());
}

float RasterSurface::ClientHeight() const {
    return static_cast<float>(view_.logicalHeight());
}

void RasterSurface::SetBackground(Color color) {
    // The fill is skipped only if both pictures are blank in this very colour; blank pictures in
    // another colour must still be filled.
    if (!blank_ || color != background_) {
        persistent_.fill(ToQColor(color));
        visible_.fill(ToQColor(color));
        blank_ = true;
    }
    background_ = color;
    ForgetCalls();
    DamageEverything();
}

void RasterSurface::Clear() {
    // In the persistent mode a clear wipes the layer too; otherwise the layer survives and only
    // what was drawn over it goes.
    if (persistentMode_) {
        if (!blank_) {
            persistent_.fill(ToQColor(background_));
            visible_.fill(ToQColor(background_));
            blank_ = true;
        }
        ForgetCalls();
        DamageEverything();
        return;
    }
    switch (state_) {
        case State::DrawingAtOnce:
            // No calls are kept in this state, so nothing tells which pixels were drawn on, and
            // the whole layer is copied back.
            CopyPixels(persistent_, visible_, view_.DeviceBounds());
            ForgetCalls();
            DamageEverything();
            break;
        case State::UpToDate:
        case State::Behind:
            // The layer is restored where the calls change, when the picture is brought up to date.
            pending_.clear();
            // With nothing shown, the visible picture already equals the layer. Otherwise it is
            // behind even with no pending calls, because the shown ones still have to be erased.
            state_ = shown_.empty() ? State::UpToDate : State::Behind;
            break;
    }
}

void RasterSurface::SetPersistent(bool on) {
    persistentMode_ = on;
}

void RasterSurface::Repaint() {
    BringUpToDate();
    if (repaintHandler_) {
        repaintHandler_();
    }
}

void RasterSurface::SetPenWidth(int pixels) {
    penWidth_ = std::max(1, pixels);
}

QRegion RasterSurface::TakeDamage() {
    QRegion region;
    const PixelRect client = view_.LogicalBounds();
    for (const PixelRect& device : MergeIntoDisjoint(std::move(damage_))) {
        region += ToQRect(view_.LogicalRectCovering(device).Intersected(client));
    }
    // The vector was moved from, which leaves its contents unspecified; clearing makes it empty
    // for certain.
    damage_.clear();
    return region;
}

bool RasterSurface::DamagedEverywhere() const {
    // Damage to the whole picture is kept as this single rectangle, which lets AddDamage drop
    // later, smaller ones.
    return damage_.size() == 1 && damage_.front() == view_.DeviceBounds();
}

void RasterSurface::AddDamage(const PixelRect& deviceRect) {
    if (!deviceRect.isEmpty() && !DamagedEverywhere()) {
        damage_.push_back(deviceRect);
    }
}

void RasterSurface::DamageEverything() {
    damage_.assign(1, view_.DeviceBounds());
}

// The rasteriser's shapes take device pixels and obey `deviceClip`, while boxes and single pixels
// go through the painter in logical pixels and obey its own clip. A caller that redraws only a
// region must therefore set both to the same area.
void RasterSurface::Draw(QPainter& painter, const DrawCall& call, QImage& image,
                         PixelRect deviceClip) {
    const PixelView pixels = PixelsOf(image);
    const double penWidth = view_.ToDevice(call.penWidth);
    switch (call.kind) {
        case DrawCall::Kind::Line:
            StrokeSegment(pixels, view_.LogicalToDevice(call.p1), view_.LogicalToDevice(call.p2),
                          penWidth, call.color, deviceClip);
            break;
        case DrawCall::Kind::Box: {
            const QColor color = ToQColor(call.color);
            painter.setPen(QPen(color, call.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(color);
            painter.drawRect(QRectF(ToQPointF(call.p1), ToQPointF(call.p2)));
            break;
        }
        case DrawCall::Kind::Arc:
            // Cutting at the footprint keeps the arc within the area that the damage and the
            // overlap test go by.
            StrokeArc(pixels, view_.LogicalToDevice(call.p1), view_.ToDevice(std::abs(call.radius)),
                      call.startDegrees, call.spanDegrees, penWidth, call.color,
                      deviceClip.Intersected(call.footprint));
            break;
        case DrawCall::Kind::Dot:
            FillDisc(pixels, view_.LogicalToDevice(call.p1), view_.ToDevice(call.radius),
                     call.color, deviceClip);
            break;
        case DrawCall::Kind::Pixel:
            painter.fillRect(QRectF(ToQPointF(call.p1), QSizeF(1, 1)), ToQColor(call.color));
            break;
        case DrawCall::Kind::Text: {
            const GlyphMasks::Mask& mask = masks_.MaskOf(call);
            // The offset is added in logical pixels, and the corner is then rounded to a whole
            // device pixel, since the mask is laid down pixel for pixel: a device x of 16.5
            // becomes 17.
            const QPoint topLeft = ToQPointF(view_.LogicalToDevice({call.p1.x + mask.offset.x,
                                                                    call.p1.y + mask.offset.y}))
                                       .toPoint();
            FillMask(pixels, PixelsOf(mask.coverage), topLeft.x(), topLeft.y(), call.color,
                     deviceClip);
            break;
        }
    }
}

void RasterSurface::Add(DrawCall call) {
    // An empty size gives null images, on which no painter can begin.
    if (size().isEmpty()) {
        return;
    }
    blank_ = false;
    if (state_ != State::DrawingAtOnce && !persistentMode_) {
        pending_.push_back(std::move(call));
        state_ = State::Behind;
        return;
    }
    // Queued calls must be painted under this one, and their regions restored from the layer
    // before a persistent call alters it. When calls are drawn at once, this returns immediately.
    BringUpToDate();
    const auto paintOn = [&](QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(painter, call, image, PixelsOf(image).Bounds());
    };
    paintOn(visible_);
    if (persistentMode_) {
        paintOn(persistent_);
        // The layer changed under the calls shown: until the next clear, draw as the calls come.
        shown_.clear();
        pending_.clear();
        state_ = State::DrawingAtOnce;
    }
    if (redraw_ == Redraw::Everything) {
        DamageEverything();
    } else {
        AddDamage(call.footprint);
    }
}

void RasterSurface::RedrawAll() {
    CopyPixels(persistent_, visible_, view_.DeviceBounds());
    QPainter painter(&visible_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawCall& call : pending_) {
        Draw(painter, call, visible_, view_.DeviceBounds());
    }
    DamageEverything();
}

void RasterSurface::BringUpToDate() {
    if (state_ != State::Behind) {
        return;
    }
    state_ = State::UpToDate;
    // Compared before shown_ is overwritten. pending_ is then copied, not moved, because the
    // redraw below reads it and later calls are appended to it.
    std::vector<PixelRect> changed = ChangedFootprints(shown_, pending_);
    shown_ = pending_;
    // A frame with the same calls as the last ends here, with no pixel touched and no damage.
    if (changed.empty()) {
        return;
    }

    // Overlapping regions would have their shared pixels drawn twice, and blended edges would come
    // out too strong.
    const std::vector<PixelRect> regions = MergeIntoDisjoint(std::move(changed));
    // In a picture of 100 by 100 pixels, regions of 5000 pixels in all are still redrawn one by
    // one, since 10000 is not more than 10000; 5001 pixels redraw everything.
    if (TotalArea(regions) * kWholeRedrawShare > view_.DeviceBounds().area()) {
        RedrawAll();
        return;
    }
    for (const PixelRect& region : regions) {
        CopyPixels(persistent_, visible_, region);
        AddDamage(region);
    }
    QPainter painter(&visible_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PixelRect& region : regions) {
        // The painter works in logical pixels; the rounding maps this back to `region`.
        painter.setClipRect(QRectF(view_.ToLogical(region.left), view_.ToLogical(region.top),
                                   view_.ToLogical(region.width()),
                                   view_.ToLogical(region.height())));
        // Calls run in the order they were made, so later ones stay on top. One that spans two
        // regions is drawn once in each, clipped to it.
        for (const DrawCall& call : pending_) {
            if (call.footprint.Intersects(region)) {
                Draw(painter, call, visible_, region);
            }
        }
    }
}

void RasterSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    // The pen width and colour go into the call, so changing the pen later doesn't affect a queued
    // line.
    Add(LineCall(view_, {x1, y1}, {x2, y2}, penWidth_, color));
}

void RasterSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    Add(BoxCall(view_, {x1, y1}, {x2, y2}, penWidth_, color));
}

void RasterSurface::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    Add(ArcCall(view_, {cx, cy}, radius, start, end, penWidth_, color));
}

void RasterSurface::DrawDot(float x, float y, Color color) {
    Add(DotCall(view_, {x, y}, penWidth_, color));
}

void RasterSurface::SetTextColor(Color color) {
    textColor_ = color;
}

void RasterSurface::SetFontSize(float points) {
    // Setting the same size again keeps the cached measurements. The float widens to double
    // exactly, so the comparison is reliable.
    if (fontPoints_ != points) {
        fontPoints_ = points;
        font_ = FontOf(fontName_, fontPoints_);
        metrics_.Forget();
    }
}

void RasterSurface::SetFontName(const std::string& name) {
    if (fontName_ != name) {
        fontName_ = name;
        font_ = FontOf(fontName_, fontPoints_);
        metrics_.Forget();
    }
}

void RasterSurface::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
}

void RasterSurface::PrintText(const std::string& text) {
    // Tested here as well as in Add, because measuring opens a painter on the persistent picture.
    if (size().isEmpty()) {
        return;
    }
    // Measured now, although the drawing may wait, because the call is built from the measurement.
    const TextMeasurement measurement = metrics_.Measure(text, font_, persistent_);
    Add(TextCall(view_, {textX_, textY_}, text, fontName_, fontPoints_, measurement, textColor_));
}

}  // namespace korvanto
