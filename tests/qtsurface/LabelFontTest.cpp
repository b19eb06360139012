// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "scene/SectorDrawing.h"
#include "qtsurface/GlyphMasks.h"

namespace korvanto {
namespace {

struct Rendered {
    QImage pixels;
    QRect bounds;
    int ascent = 0;
    QString family;
};

// The label drawn and measured as the surface does: on a 96 dpi picture, black on clear.
Rendered Render(const QString& text, const QFont& font) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::transparent);
    Rendered r;
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(8.25, 44.5), text);
    r.bounds = painter.fontMetrics().boundingRect(text);
    r.ascent = painter.fontMetrics().ascent();
    r.family = painter.fontInfo().family();
    painter.end();
    r.pixels = image;
    return r;
}

// The surface spares the labels font merging and shaping; that must not move or change a pixel
// of the labels it draws.
TEST(LabelFontTest, TheSparedLookupsLeaveTheLabelsAsTheyWere) {
    for (const char* label : {"O", "A", "B"}) {
        SCOPED_TRACE(label);
        const QString text = QString::fromUtf8(label);
        const QFont labelFont = FontOf(kLabelFontName, 20.0);
        QFont merging = labelFont;
        merging.setStyleStrategy(QFont::PreferDefault);
        const Rendered plain = Render(text, merging);
        const Rendered spared = Render(text, labelFont);
        EXPECT_EQ(labelFont.styleStrategy(), kLabelStyleStrategy);
        EXPECT_EQ(spared.family, plain.family);
        EXPECT_EQ(spared.bounds, plain.bounds);
        EXPECT_EQ(spared.ascent, plain.ascent);
        EXPECT_TRUE(spared.pixels == plain.pixels);
        EXPECT_FALSE(plain.bounds.isEmpty());
    }
}

}  // namespace
}  // namespace korvanto
