// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/CaptionFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>

#include "form/FormDescription.h"

namespace korvanto {

namespace {

// The captions are text that their face holds whole, so the font need not merge in others:
// unmerged, Qt looks up no fallback faces for it, a fifth of the start-up. A text with a
// character the face lacks keeps the merging.
QFont HoldingFont(QFont font, const QString& text) {
    QFont single = font;
    single.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(single);
    for (const char32_t c : text.toUcs4()) {
        if (!metrics.inFontUcs4(c)) {
            return font;
        }
    }
    return single;
}

}  // namespace

QFont CaptionFont(Face face, double points, Language language, const QString& text) {
    QFont font;
    if (IsPlatformFace(face, language)) {
        font = QApplication::font();
    } else {
        const std::string_view family = FaceFamilies(face, language).front();
        font = QFont(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    }
    if (points > 0) {
        font.setPointSizeF(points);
    }
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return HoldingFont(font, text);
}

TextExtent QtTextMeasure::Measure(Face face, double points, Language language,
                                  std::string_view text) const {
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(CaptionFont(face, points, language, caption));
    return {metrics.horizontalAdvance(caption), metrics.height()};
}

}  // namespace korvanto
