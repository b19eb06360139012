// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <optional>

#include "explanation/PathGuide.h"
#include "pixels/ViewMapping.h"

class QPainter;

namespace korvanto {

// O's current arc, its centre and radius, or the line O moves along, drawn thinly over the
// picture while the explanation is open: painted by the window after the picture, never into
// the lesson's surface. Positions come from the picture's own world-to-pixel mapping.
class GuideOverlay {
  public:
    // `scale` is the window's pixels per logical pixel of the picture (the zoom it is shown at);
    // `font` is the labels' font. Gives the window's region that the guide paints, before and
    // after, for a repaint.
    QRect Set(const std::optional<PathGuide>& guide, const ViewMapping& mapping, double scale,
              const QFont& font);
    QRect bounds() const { return bounds_; }
    bool shown() const { return guide_.has_value(); }

    void Paint(QPainter& painter) const;

  private:
    struct Label {
        QStaticText text;  // laid out once for as long as the text and the font stay
        QRectF box;        // in the window's pixels, the text with a little air
    };
    // The label's text laid out in the labels' font; the same text as last time is not laid
    // out again, as a roll sets the guide at every frame.
    Label LabelOf(const std::string& text, const std::optional<Label>& before) const;

    std::optional<PathGuide> guide_;
    double scale_ = 1.0;
    QFont font_;
    QPointF centre_, now_, from_, to_;
    QRectF circle_;
    std::optional<Label> centreLabel_, radiusLabel_, lineLabel_;
    QRect bounds_;
};

}  // namespace korvanto
