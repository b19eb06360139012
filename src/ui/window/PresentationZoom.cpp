// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/PresentationZoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleFactory>
#include <cmath>

#include "ui/window/CheckButton.h"
#include "ui/window/OptionButton.h"

namespace korvanto {

namespace zoom {

double Clamped(double zoom) {
    if (!std::isfinite(zoom)) {
        return 1.0;
    }
    return std::clamp(zoom, kSmallest, kLargest);
}

double Larger(double zoom) {
    for (const double step : kSteps) {
        if (step > zoom + 1e-9) {
            return step;
        }
    }
    return kLargest;
}

double Smaller(double zoom) {
    double smaller = kSmallest;
    for (const double step : kSteps) {
        if (step < zoom - 1e-9) {
            smaller = step;
        }
    }
    return smaller;
}

}  // namespace zoom

ZoomedStyle::ZoomedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return static_cast<int>(std::lround(size * zoom_));
        default:
            return size;
    }
}

ControlsZoom::ControlsZoom(const FormControls& c) : style_(new ZoomedStyle) {
    std::vector<QWidget*> widgets{c.label1,   c.label2,   c.label3,   c.command1,
                                  c.command2, c.command3, c.command4, c.command5};
    for (QWidget* w : std::initializer_list<QWidget*>{c.hScroll1, c.hScroll2, c.text1, c.text2}) {
        widgets.push_back(w);
    }
    widgets.insert(widgets.end(), c.option1.begin(), c.option1.end());
    widgets.insert(widgets.end(), c.check1.begin(), c.check1.end());
    for (QWidget* widget : widgets) {
        // A label that is narrower than its caption is capped by the layout.
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool capped = label != nullptr && label->width() < label->sizeHint().width();
        base_.push_back(
            Base{widget, widget->geometry(), widget->font(), widget->styleSheet(), capped});
    }
    style_->setParent(c.label1);
}

void ControlsZoom::Apply(double zoom) {
    const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
    style_->setZoom(zoom);
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    for (const Base& b : base_) {
        QFont font = b.font;
        font.setPointSizeF(b.font.pointSizeF() * zoom);
        b.widget->setFont(font);
        if (!b.styleSheet.isEmpty()) {
            // Borders grow with the box; a style sheet sets its own style.
            QString sheet = b.styleSheet;
            QRegularExpressionMatchIterator it = pixels.globalMatch(b.styleSheet);
            std::vector<std::pair<qsizetype, QRegularExpressionMatch>> matches;
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                matches.emplace_back(m.capturedStart(), m);
            }
            for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
                const int px = std::max(1, scaled(m->second.captured(1).toInt()));
                sheet.replace(m->first, m->second.capturedLength(),
                              QString::number(px) + QStringLiteral("px"));
            }
            b.widget->setStyleSheet(sheet);
        } else if (qobject_cast<QScrollBar*>(b.widget) != nullptr ||
                   qobject_cast<QAbstractButton*>(b.widget) != nullptr) {
            b.widget->setStyle(zoom == 1.0 ? QApplication::style() : style_);
        }
        const QRect g = b.geometry;
        b.widget->setGeometry(scaled(g.left()), scaled(g.top()), scaled(g.width()),
                              scaled(g.height()));
        if (auto* button = qobject_cast<QPushButton*>(b.widget)) {
            // The smallest fonts shrink less than their boxes: a caption that no longer fits
            // inside the border widens its button to the right.
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4;
            button->resize(std::max(button->width(), needed), button->height());
        }
        if (auto* label = qobject_cast<QLabel*>(b.widget)) {
            // A label keeps the whole of its caption in whatever size the font takes at this
            // zoom, except where its classic box caps it (the hint under the playback band).
            const QSize whole = label->sizeHint();
            label->resize(b.capped ? label->width() : std::max(label->width(), whole.width()),
                          std::max(label->height(), whole.height()));
        }
    }
}

}  // namespace korvanto
