// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/ZoomedStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "form/FormLayout.h"

namespace korvanto {

namespace {

QStyle* BaseStyle() {
    // A style of its own, as the application's may be deleted when another is set.
    if (QStyle* same = QStyleFactory::create(QApplication::style()->name())) {
        return same;
    }
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

int Pixels(double length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

ZoomedStyle::ZoomedStyle() : QProxyStyle(BaseStyle()) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return Pixels(kIndicatorSize * zoom_);
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return Pixels(kIndicatorGap * zoom_);
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return Pixels(QProxyStyle::pixelMetric(metric, option, widget) * zoom_);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ZoomedStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    const bool indicator = element == SE_CheckBoxIndicator || element == SE_RadioButtonIndicator;
    const bool contents = element == SE_CheckBoxContents || element == SE_RadioButtonContents;
    if (option == nullptr || (!indicator && !contents)) {
        return QProxyStyle::subElementRect(element, option, widget);
    }
    const QRect box = option->rect;
    QRect r;
    if (indicator) {
        const int size = Pixels(kIndicatorSize * zoom_);
        r = QRect(box.x() + Pixels(kIndicatorLeft * zoom_), box.y() + (box.height() - size) / 2,
                  size, size);
    } else {
        // Never less room than the layout counted on for the caption.
        const int left = static_cast<int>(
            std::floor((kIndicatorLeft + kIndicatorSize + kIndicatorGap) * zoom_ + 1e-6));
        r = QRect(box.x() + left, box.y(), box.width() - left, box.height());
    }
    return visualRect(option->direction, box, r);
}

}  // namespace korvanto
