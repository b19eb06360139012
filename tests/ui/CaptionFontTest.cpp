// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// The controls' fonts merge in no fallback faces where their face holds the whole caption:
// each control must look exactly as with the merging font, and measure the same.
class CaptionFontTest : public testing::WindowFixture {
  protected:
    static QString TextOf(QWidget* w) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            return button->text();
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            return box->text();
        }
        return {};
    }
};

TEST_F(CaptionFontTest, EveryCaptionLooksAsWithTheMergingFont) {
    int compared = 0;
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString text = TextOf(w);
        if (text.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(text.toStdString());
        const QFont held = w->font();
        EXPECT_TRUE(held.styleStrategy() & QFont::NoFontMerging)
            << "its face lacks a character of the caption";
        const QImage unmerged = w->grab().toImage();
        const QSize unmergedHint = w->sizeHint();

        QFont merging = held;
        merging.setStyleStrategy(QFont::PreferDefault);
        w->setFont(merging);
        EXPECT_EQ(DifferingPixels(w->grab().toImage(), unmerged), 0);
        EXPECT_EQ(w->sizeHint(), unmergedHint);
        w->setFont(held);
        ++compared;
    }
    EXPECT_EQ(compared, 18) << "5 buttons, 4 options, 4 check boxes, 3 labels, 2 text boxes";
}

}  // namespace
}  // namespace korvanto
