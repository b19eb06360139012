// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/GuideOverlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

const QColor kInk(40, 40, 40);
const QColor kLabelBack(255, 255, 255, 200);

QRectF LabelBox(const QString& text, const QFont& font, QPointF topLeft, double air) {
    const QFontMetricsF metrics(font);
    return QRectF(topLeft,
                  QSizeF(metrics.horizontalAdvance(text) + 2 * air, metrics.height() + air));
}

}  // namespace

QRect GuideOverlay::Set(const std::optional<PathGuide>& guide, const ViewMapping& mapping,
                        double scale, const QFont& font) {
    const QRect before = bounds_;
    guide_ = guide;
    scale_ = scale;
    font_ = font;
    centreLabel_.reset();
    radiusLabel_.reset();
    lineLabel_.reset();
    bounds_ = QRect();
    if (!guide_) {
        return before;
    }
    const auto at = [&](Point world) { return ToQPointF(mapping.WorldToLogical(world)) * scale; };
    const double air = 2.0 * scale;
    const double gap = 4.0 * scale;
    QRectF painted;
    if (guide_->kind == PathGuide::Kind::Arc) {
        centre_ = at(guide_->centre);
        now_ = at(guide_->now);
        const QPointF corner =
            at({guide_->centre.x + guide_->radius, guide_->centre.y + guide_->radius});
        const QPointF reach(std::abs(corner.x() - centre_.x()), std::abs(corner.y() - centre_.y()));
        circle_ = QRectF(centre_ - reach, centre_ + reach);
        // Only the quarter the phase goes round is drawn; its box is enough.
        painted = circle_;
        // The centre's name just below it, in the ground; the radius's by the middle of the
        // radius, on the side away from the arc's inside.
        centreLabel_ = Label{QString::fromStdString(guide_->centreLabel),
                             LabelBox(QString::fromStdString(guide_->centreLabel), font_,
                                      centre_ + QPointF(gap, gap), air)};
        const QPointF middle = (centre_ + now_) / 2.0;
        Label radius{QString::fromStdString(guide_->radiusLabel), {}};
        radius.box = LabelBox(radius.text, font_, middle, air);
        radius.box.moveCenter(middle);
        radiusLabel_ = radius;
        painted |= centreLabel_->box;
        painted |= radiusLabel_->box;
    } else {
        from_ = at(guide_->from);
        to_ = at(guide_->to);
        now_ = at(guide_->now);
        painted = QRectF(from_, to_).normalized();
        Label line{QString::fromStdString(guide_->lineLabel), {}};
        line.box = LabelBox(line.text, font_, from_, air);
        line.box.moveBottomLeft(from_ - QPointF(0, gap));
        lineLabel_ = line;
        painted |= lineLabel_->box;
    }
    const int pen = static_cast<int>(std::ceil(2 * scale)) + 2;
    bounds_ = painted.toAlignedRect().adjusted(-pen, -pen, pen, pen);
    return before | bounds_;
}

void GuideOverlay::Paint(QPainter& painter) const {
    if (!guide_) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.0, std::round(scale_));
    QPen dashed(kInk, width, Qt::DashLine);
    QPen solid(kInk, width);
    painter.setBrush(Qt::NoBrush);
    if (guide_->kind == PathGuide::Kind::Arc) {
        painter.setPen(dashed);
        // Qt's angles run counter-clockwise on the screen, as the world's do.
        painter.drawArc(
            circle_, static_cast<int>(std::lround(guide_->fromDegrees * 16)),
            static_cast<int>(std::lround((guide_->toDegrees - guide_->fromDegrees) * 16)));
        painter.setPen(solid);
        painter.drawLine(centre_, now_);
        painter.setBrush(kInk);
        const double r = 3.0 * scale_;
        painter.drawEllipse(centre_, r, r);
    } else {
        painter.setPen(dashed);
        painter.drawLine(from_, to_);
    }
    painter.setFont(font_);
    for (const std::optional<Label>& label : {centreLabel_, radiusLabel_, lineLabel_}) {
        if (label) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kLabelBack);
            painter.drawRect(label->box);
            painter.setPen(kInk);
            painter.drawText(label->box, Qt::AlignCenter, label->text);
        }
    }
    painter.restore();
}

}  // namespace korvanto
