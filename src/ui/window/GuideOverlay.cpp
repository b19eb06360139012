// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/GuideOverlay.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

const QColor kInk(40, 40, 40);
const QColor kLabelBack(255, 255, 255, 200);
// The figure's labels of the points stand within about 26 pixels under the ground line.
constexpr double kCentreLabelDrop = 28.0;

}  // namespace

GuideOverlay::Label GuideOverlay::LabelOf(const std::string& text,
                                          const std::optional<Label>& before) const {
    const QString wanted = QString::fromStdString(text);
    Label label;
    if (before && before->text.text() == wanted) {
        label.text = before->text;
    } else {
        label.text = QStaticText(wanted);
        label.text.setTextFormat(Qt::PlainText);
        label.text.prepare(QTransform(), font_);
    }
    const double air = 2.0 * scale_;
    label.box = QRectF(QPointF(), label.text.size() + QSizeF(2 * air, air));
    return label;
}

QRect GuideOverlay::Set(const std::optional<PathGuide>& guide, const ViewMapping& mapping,
                        double scale, const QFont& font) {
    const QRect before = bounds_;
    if (!(font == font_) || scale != scale_) {
        centreLabel_.reset();  // to be laid out again in the new font
        radiusLabel_.reset();
        lineLabel_.reset();
    }
    const std::optional<Label> centreBefore = std::exchange(centreLabel_, std::nullopt);
    const std::optional<Label> radiusBefore = std::exchange(radiusLabel_, std::nullopt);
    const std::optional<Label> lineBefore = std::exchange(lineLabel_, std::nullopt);
    guide_ = guide;
    scale_ = scale;
    font_ = font;
    bounds_ = QRect();
    if (!guide_) {
        return before;
    }
    const auto at = [&](Point world) { return ToQPointF(mapping.WorldToLogical(world)) * scale; };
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
        centreLabel_ = LabelOf(guide_->centreLabel, centreBefore);
        // Under the centre, in the ground, below where the figure writes the point's own name.
        centreLabel_->box.moveCenter(
            centre_ + QPointF(0, kCentreLabelDrop * scale + centreLabel_->box.height() / 2));
        radiusLabel_ = LabelOf(guide_->radiusLabel, radiusBefore);
        // Beside the middle of the radius, on the side away from the sector: the radius is one of
        // its sides. On the screen, y down, counter-clockwise from (dx, dy) is (dy, -dx).
        const QPointF along = now_ - centre_;
        const double length = std::hypot(along.x(), along.y());
        QPointF side = length > 0 ? QPointF(along.y(), -along.x()) / length : QPointF(0, 1);
        side *= guide_->clearSide;
        const QSizeF half = radiusLabel_->box.size() / 2;
        const double away = std::abs(side.x()) * half.width() + std::abs(side.y()) * half.height();
        radiusLabel_->box.moveCenter((centre_ + now_) / 2.0 + side * (away + gap));
        painted |= centreLabel_->box;
        painted |= radiusLabel_->box;
    } else {
        from_ = at(guide_->from);
        to_ = at(guide_->to);
        now_ = at(guide_->now);
        painted = QRectF(from_, to_).normalized();
        lineLabel_ = LabelOf(guide_->lineLabel, lineBefore);
        lineLabel_->box.moveBottomLeft(from_ - QPointF(0, gap));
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
            const QSizeF size = label->text.size();
            painter.drawStaticText(label->box.center() - QPointF(size.width(), size.height()) / 2,
                                   label->text);
        }
    }
    painter.restore();
}

}  // namespace korvanto
