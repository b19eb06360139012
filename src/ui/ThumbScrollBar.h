// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QScrollBar>

class QEvent;

namespace korvanto {

// A scroll bar that repaints only where its thumb was and is when its value changes. A play
// loop moves the step bar every frame; painting the whole bar draws the groove's long lines,
// whose many spans Qt's raster engine blends on its thread pool, waking it every frame. Within
// the thumb's strip the lines are short and blended at once, and the pixels are the same.
// The style fills the bar's whole rectangle with its groove, so the bar says it is opaque: Qt
// then paints nothing beneath it (the window's picture, the hint label under the step bar).
class ThumbScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    using QScrollBar::QScrollBar;

  protected:
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;

  private:
    QRect ThumbRect() const;

    QRect thumb_;  // where the thumb was last painted for a value change
};

}  // namespace korvanto
