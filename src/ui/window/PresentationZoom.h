// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QProxyStyle>
#include <QRect>
#include <QString>
#include <vector>

#include "ui/window/FormControls.h"

namespace korvanto {

// The presentation zoom: the whole window scaled for a projector or a whiteboard, as if the
// screen's pixel ratio changed. 1 is the classic layout.
namespace zoom {

// The steps of 拡大 and 縮小.
inline constexpr double kSteps[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
inline constexpr double kSmallest = 0.75;
inline constexpr double kLargest = 3.0;

// The next step up or down from `zoom` (which need not be a step), within the range.
double Larger(double zoom);
double Smaller(double zoom);
// Within the range; anything that is not a number is 1.
double Clamped(double zoom);

}  // namespace zoom

// Scales the pixel sizes a style draws the controls' parts with (scroll bar arrows, check and
// option indicators), so that they grow with the controls' boxes and fonts.
class ZoomedStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    ZoomedStyle();
    void setZoom(double zoom) { zoom_ = zoom; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    double zoom_ = 1.0;
};

// The controls at their classic places, sizes, fonts and borders times the zoom.
class ControlsZoom {
  public:
    // Takes the controls as they are now, at zoom 1.
    explicit ControlsZoom(const FormControls& controls);

    void Apply(double zoom);

  private:
    struct Base {
        QWidget* widget;
        QRect geometry;
        QFont font;
        QString styleSheet;
        bool capped;
    };
    std::vector<Base> base_;
    ZoomedStyle* style_;  // owned by the first control
};

}  // namespace korvanto
