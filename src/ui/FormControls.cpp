// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormControls.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ui/CheckButton.h"
#include "ui/HScrollBar.h"
#include "ui/JapaneseFonts.h"
#include "ui/OptionButton.h"
#include "ui/TextContrast.h"

namespace korvanto {

namespace {

QFont JapaneseFont(const char* face, double points) {
    QFont font(QString::fromUtf8(face));
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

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

void SetBackColor(QWidget* widget, QColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    // Dark backs (the red of A's trail) take white text, so that captions read on a projector.
    const QColor text = ReadableTextOn(color);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* form, const char* caption, QRect geometry, QColor back) {
    auto* button = new QPushButton(QString::fromUtf8(caption), form);
    button->setGeometry(geometry);
    button->setFont(HoldingFont(JapaneseFont(kGothicFace, 12), button->text()));
    // Painted flat in the back colour, like a graphical-style button.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                                         "#707070; } QPushButton:pressed { background-color: "
                                         "%2; } QPushButton:focus { border: 2px solid #202020; }")
                              .arg(back.name(), back.darker(115).name()));
    return button;
}

QLabel* MakeLabel(QWidget* form, const char* caption, QPoint topLeft, QFont font) {
    auto* label = new QLabel(QString::fromUtf8(caption), form);
    label->setFont(HoldingFont(font, label->text()));
    label->move(topLeft);
    label->adjustSize();  // sizes itself to its caption
    return label;
}

QScrollBar* MakeScrollBar(QWidget* form, QRect geometry, const char* accessibleName) {
    auto* bar = new HScrollBar(form);
    bar->setAccessibleName(QString::fromUtf8(accessibleName));
    bar->setGeometry(geometry);
    bar->setTracking(false);  // only the released thumb changes the value
    // Scroll bars invert their keys by default; the right arrow key should go where the right
    // arrow button goes.
    bar->setInvertedControls(false);
    // No menu of its own, and a right click is not handed on to the window's menu either.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

}  // namespace

FormControls CreateFormControls(QWidget* form) {
    FormControls c;
    const QColor white(255, 255, 255);
    const QColor paleGreen(192, 255, 192);
    const QColor paleYellow(255, 255, 192);
    const QFont gothic12 = JapaneseFont(kGothicFace, 12);

    c.label1 = MakeLabel(form, "扇形を直線にそってすべらないように転がしていきます。", {8, 8},
                         JapaneseFont(kMinchoFace, 20.25));
    SetBackColor(c.label1, white);
    c.command3 = MakeButton(form, "初期画面へ", {8, 40, 89, 33}, paleGreen);
    c.command1 = MakeButton(form, "扇形の決定", {104, 40, 121, 33}, paleGreen);
    c.command4 = MakeButton(form, "１回戻す", {240, 40, 81, 33}, paleYellow);
    c.label3 = MakeLabel(form, "点Ａはドラッグし、扇形を変形することができます。", {248, 48},
                         JapaneseFont(kGothicFace, 14.25));
    // The standard label face colour, not white.
    c.label3->setAutoFillBackground(true);
    // The hint must stay inside the band that the playback controls cover in decided mode.
    c.label3->resize(std::min(c.label3->width(), 689 - 248), c.label3->height());
    c.hScroll1 = MakeScrollBar(form, {320, 40, 281, 33}, "ステップ");
    c.hScroll1->setRange(0, 360);
    c.hScroll1->setSingleStep(1);
    c.hScroll1->setPageStep(1);
    c.hScroll1->setValue(0);
    c.command5 = MakeButton(form, "１回転がす", {600, 40, 89, 33}, paleYellow);
    c.command2 = MakeButton(form, "最後まで転がす", {696, 40, 121, 33}, paleYellow);

    c.optionGroup = new QButtonGroup(form);
    c.optionGroup->setExclusive(true);
    const std::array<const char*, 4> optionCaptions{"半円", "中心角120°", "中心角90°", "中心角60°"};
    const std::array<QRect, 4> optionPlaces{
        QRect{8, 80, 97, 17}, {8, 96, 121, 17}, {8, 112, 121, 17}, {8, 128, 121, 17}};
    for (int i = 0; i < 4; ++i) {
        auto* option = new OptionButton(QString::fromUtf8(optionCaptions[i]), form);
        option->setGeometry(optionPlaces[i]);
        option->setFont(HoldingFont(gothic12, option->text()));
        SetBackColor(option, white);
        c.optionGroup->addButton(option, i);
        c.option1[i] = option;
    }

    const std::array<const char*, 4> checkCaptions{"点Oの軌跡", "点Aの軌跡", "点Bの軌跡",
                                                   "点線表示"};
    const std::array<QRect, 4> checkPlaces{
        QRect{552, 80, 97, 17}, {344, 80, 97, 17}, {448, 80, 97, 17}, {240, 80, 97, 17}};
    const std::array<QColor, 4> checkColors{QColor(255, 128, 255), QColor(192, 0, 0),
                                            QColor(128, 255, 128), white};
    for (int i = 0; i < 4; ++i) {
        auto* check = new CheckButton(QString::fromUtf8(checkCaptions[i]), form);
        check->setGeometry(checkPlaces[i]);
        check->setFont(HoldingFont(gothic12, check->text()));
        SetBackColor(check, checkColors[i]);
        c.check1[i] = check;
    }

    c.label2 = MakeLabel(form, "スピード　遅⇔速", {696, 80}, gothic12);
    SetBackColor(c.label2, white);
    c.hScroll2 = MakeScrollBar(form, {696, 96, 121, 17}, "スピード");
    // 30 at the left end, 0 at the right: moving right shortens the pause.
    c.hScroll2->setLayoutDirection(Qt::RightToLeft);
    c.hScroll2->setRange(0, 30);
    c.hScroll2->setSingleStep(10);
    c.hScroll2->setPageStep(1);
    c.hScroll2->setValue(15);

    // Text boxes lay out their text at once: the font comes first. They hold steps and angles.
    const QString digits = QStringLiteral("0123456789");
    c.text1 = new QLineEdit(form);
    c.text1->setGeometry(296, 120, 57, 33);
    c.text1->setFont(HoldingFont(JapaneseFont(kGothicFace, 14.25), digits));
    c.text1->setAlignment(Qt::AlignCenter);
    c.text1->setText(QStringLiteral("0"));
    c.text1->hide();
    c.text2 = new QLineEdit(form);
    c.text2->setGeometry(424, 112, 89, 41);
    c.text2->setFont(HoldingFont(c.text2->font(), QStringLiteral("Text2") + digits));
    c.text2->setText(QStringLiteral("Text2"));
    c.text2->hide();

    // Labels lie beneath every other control.
    for (QLabel* label : {c.label1, c.label2, c.label3}) {
        label->lower();
    }

    QWidget* const tabOrder[] = {
        c.command1,  c.command2,   c.hScroll1,   c.text1,      c.command3,   c.command4,
        c.command5,  c.option1[0], c.option1[1], c.option1[2], c.option1[3], c.check1[0],
        c.check1[1], c.check1[2],  c.check1[3],  c.hScroll2,   c.text2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    return c;
}

QWidget* WidgetOf(const FormControls& c, Control control) {
    switch (control) {
        case Control::Command1:
            return c.command1;
        case Control::Command2:
            return c.command2;
        case Control::Command4:
            return c.command4;
        case Control::Command5:
            return c.command5;
        case Control::HScroll1:
            return c.hScroll1;
        case Control::HScroll2:
            return c.hScroll2;
        case Control::Label2:
            return c.label2;
        case Control::Option1_0:
        case Control::Option1_1:
        case Control::Option1_2:
        case Control::Option1_3:
            return c.option1[static_cast<std::size_t>(OptionIndex(control))];
        case Control::Check1_0:
        case Control::Check1_1:
        case Control::Check1_2:
        case Control::Check1_3:
            return c.check1[static_cast<std::size_t>(control) -
                            static_cast<std::size_t>(Control::Check1_0)];
    }
    return nullptr;
}

}  // namespace korvanto
