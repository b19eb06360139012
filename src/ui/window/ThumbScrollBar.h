// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <QStyle>

class QEvent;
class QPaintEvent;

namespace korvanto {

// A scroll bar that repaints only where its thumb was and is when its value changes. A play
// loop moves the step bar every frame; painting the whole bar draws the groove's long lines,
// whose many spans Qt's raster engine blends on its thread pool, waking it every frame. Within
// the thumb's strip the lines are short and blended at once, and the pixels are the same.
// The style fills the bar's whole rectangle with its groove, so the bar says it is opaque: Qt
// then paints nothing beneath it (the window's picture, the hint label under the step bar).
//
// Even the strip costs the style a whole pass over the bar's parts, every frame. So the bar
// keeps a picture of itself as the style painted it, and repaints a strip between its arrows
// from it: there the groove is the same in every column, and the thumb looks the same wherever
// it stands. Any event that may change the bar's look (a press, a hover, a new palette, size
// or style) has it painted by the style again, once.
class ThumbScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    using QScrollBar::QScrollBar;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

  private:
    // What the picture of the bar depends on besides the thumb's place.
    struct Look {
        QSize size;
        qreal ratio = 0;
        QSize thumb;
        QStyle::State state;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        unsigned events = 0;
        bool operator==(const Look&) const = default;
    };

    QRect ThumbRect() const;
    QRect ThumbStrip(const QRect& thumb) const;
    QRect PlainGroove() const;
    Look CurrentLook(const QRect& thumb) const;
    bool PaintFromPicture(const QRegion& region);
    void TakePictureIfLookChanged(const QRect& thumb);
    void TakePicture(const QRect& thumb);

    QRect thumb_;          // where the thumb was last painted for a value change
    unsigned events_ = 0;  // counts the events that may change the look
    bool paintingForPicture_ = false;
    Look look_;  // of the picture; invalid until the picture is taken
    bool pictureUsable_ = false;
    QImage picture_;  // the bar as the style painted it, with its thumb at pictureThumb_
    QImage groove_;   // the same with the thumb's strip painted over by the plain groove
    QRect pictureThumb_;
};

}  // namespace korvanto
