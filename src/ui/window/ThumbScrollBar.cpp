// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/ThumbScrollBar.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <cmath>
#include <cstring>

namespace korvanto {

namespace {

// The style's anti-aliased thumb outline reaches a pixel or two beyond its rectangle.
constexpr int kThumbMargin = 3;

QRectF DevicePixels(const QRect& r, qreal ratio) {
    return {r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio};
}

}  // namespace

bool ThumbScrollBar::event(QEvent* event) {
    if (event->type() != QEvent::Paint) {
        ++events_;  // a press, a hover, a palette... the bar may look otherwise now
    }
    const bool handled = QScrollBar::event(event);
    // The style's polish clears the claim (Fusion does for every scroll bar): make it after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

QRect ThumbScrollBar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

QRect ThumbScrollBar::ThumbStrip(const QRect& thumb) const {
    return QRect(thumb.left() - kThumbMargin, 0, thumb.width() + 2 * kThumbMargin, height());
}

QRect ThumbScrollBar::PlainGroove() const {
    // The groove between the arrows, kept clear of their anti-aliased edges.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    return QRect(groove.left() + kThumbMargin, 0, groove.width() - 2 * kThumbMargin, height());
}

ThumbScrollBar::Look ThumbScrollBar::CurrentLook(const QRect& thumb) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {size(), devicePixelRatioF(), thumb.size(), option.state, palette().cacheKey(), style(),
            events_};
}

void ThumbScrollBar::paintEvent(QPaintEvent* event) {
    if (paintingForPicture_ || !PaintFromPicture(event->region())) {
        QScrollBar::paintEvent(event);
    }
}

bool ThumbScrollBar::PaintFromPicture(const QRegion& region) {
    const QRect thumb = ThumbRect();
    if (!pictureUsable_ || !(CurrentLook(thumb) == look_) ||
        !PlainGroove().contains(region.boundingRect())) {
        return false;
    }
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect strip = ThumbStrip(thumb);
    const QPoint toPicture(ThumbStrip(pictureThumb_).left() - strip.left(), 0);
    for (const QRect& r : region) {
        painter.drawImage(QRectF(r), groove_, DevicePixels(r, ratio));
        const QRect onThumb = r & strip;
        if (!onThumb.isEmpty()) {
            painter.drawImage(QRectF(onThumb), picture_,
                              DevicePixels(onThumb.translated(toPicture), ratio));
        }
    }
    return true;
}

void ThumbScrollBar::TakePictureIfLookChanged(const QRect& thumb) {
    if (pictureUsable_ && CurrentLook(thumb) == look_) {
        return;
    }
    pictureUsable_ = false;
    const qreal ratio = devicePixelRatioF();
    // Hidden, rendering would lay out and size the whole window first. At a fractional ratio a
    // move by a whole logical pixel is no move by whole device pixels; and the thumb's strip is
    // taken where it stands, whole, between the arrows.
    if (!isVisible() || orientation() != Qt::Horizontal || ratio != std::floor(ratio) ||
        !PlainGroove().contains(ThumbStrip(thumb))) {
        return;
    }
    TakePicture(thumb);
    look_ = CurrentLook(thumb);  // after the rendering, which may have sent events of its own
}

void ThumbScrollBar::TakePicture(const QRect& thumb) {
    const qreal ratio = devicePixelRatioF();
    const auto scale = static_cast<int>(ratio);
    picture_ = QImage(size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    paintingForPicture_ = true;
    render(&picture_, QPoint(), QRegion(), {});
    paintingForPicture_ = false;
    pictureThumb_ = thumb;

    // The plain groove: every device column between the arrows off the thumb's strip is the
    // same, or the picture is not used. One of them paints over the thumb's strip.
    const QRect plain = PlainGroove();
    const QRect strip = ThumbStrip(thumb);
    const int plainLeft = plain.left() * scale;
    const int plainRight = (plain.right() + 1) * scale;  // past the last
    const int stripLeft = strip.left() * scale;
    const int stripRight = (strip.right() + 1) * scale;
    const int sample = stripLeft - plainLeft > 0 ? plainLeft : plainRight - 1;
    groove_ = picture_.copy();
    pictureUsable_ = true;
    for (int y = 0; y < groove_.height() && pictureUsable_; ++y) {
        auto* row = reinterpret_cast<QRgb*>(groove_.scanLine(y));
        for (int x = plainLeft; x < plainRight; ++x) {
            if (x >= stripLeft && x < stripRight) {
                row[x] = row[sample];
            } else if (row[x] != row[sample]) {
                pictureUsable_ = false;
                break;
            }
        }
    }
}

void ThumbScrollBar::sliderChange(SliderChange change) {
    const QRect was = thumb_;
    thumb_ = ThumbRect();
    // At either end the arrows may be drawn otherwise; and until the thumb is known, all of it.
    const bool atAnEnd = value() == minimum() || value() == maximum();
    if (change != SliderValueChange || was.isEmpty() || atAnEnd ||
        !rect().contains(was.united(thumb_))) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Not while painting: rendering the bar there stops the paint under way.
    TakePictureIfLookChanged(thumb_);
    update(was.united(thumb_).adjusted(-kThumbMargin, -kThumbMargin, kThumbMargin, kThumbMargin) &
           rect());
}

}  // namespace korvanto
