// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/FormControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <vector>

#include "ui/settings/QtText.h"
#include "ui/window/CheckButton.h"
#include "ui/window/HScrollBar.h"
#include "ui/window/JapaneseFonts.h"
#include "ui/window/OptionButton.h"
#include "ui/window/TextContrast.h"

namespace korvanto {

namespace {

// The right edge of the band that 1回戻す, the step bar and 1回転がす cover together.
constexpr int kCoveredBandRight = 689;
constexpr int kButtonPadding = 6;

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

QPushButton* MakeButton(QWidget* form, QColor back) {
    auto* button = new QPushButton(form);
    // Painted flat in the back colour, like a graphical-style button.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                                         "#707070; } QPushButton:pressed { background-color: "
                                         "%2; } QPushButton:focus { border: 2px solid #202020; }")
                              .arg(back.name(), back.darker(115).name()));
    return button;
}

QLabel* MakeLabel(QWidget* form) {
    return new QLabel(form);
}

QScrollBar* MakeScrollBar(QWidget* form, QRect geometry) {
    auto* bar = new HScrollBar(form);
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

FormControls CreateFormControls(QWidget* form, Language language) {
    FormControls c;
    const QColor white(255, 255, 255);
    const QColor paleGreen(192, 255, 192);
    const QColor paleYellow(255, 255, 192);

    c.label1 = MakeLabel(form);
    SetBackColor(c.label1, white);
    c.command3 = MakeButton(form, paleGreen);
    c.command1 = MakeButton(form, paleGreen);
    c.command4 = MakeButton(form, paleYellow);
    c.label3 = MakeLabel(form);
    // The standard label face colour, not white.
    c.label3->setAutoFillBackground(true);
    c.hScroll1 = MakeScrollBar(form, {320, 40, 281, 33});
    c.hScroll1->setRange(0, 360);
    c.hScroll1->setSingleStep(1);
    c.hScroll1->setPageStep(1);
    c.hScroll1->setValue(0);
    c.command5 = MakeButton(form, paleYellow);
    c.command2 = MakeButton(form, paleYellow);

    c.optionGroup = new QButtonGroup(form);
    c.optionGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        auto* option = new OptionButton(form);
        SetBackColor(option, white);
        c.optionGroup->addButton(option, i);
        c.option1[i] = option;
    }

    const std::array<QColor, 4> checkColors{QColor(255, 128, 255), QColor(192, 0, 0),
                                            QColor(128, 255, 128), white};
    for (int i = 0; i < 4; ++i) {
        auto* check = new CheckButton(form);
        SetBackColor(check, checkColors[i]);
        c.check1[i] = check;
    }

    c.label2 = MakeLabel(form);
    SetBackColor(c.label2, white);
    c.hScroll2 = MakeScrollBar(form, {696, 96, 121, 17});
    // 30 at the left end, 0 at the right: moving right shortens the pause.
    c.hScroll2->setLayoutDirection(Qt::RightToLeft);
    c.hScroll2->setRange(0, 30);
    c.hScroll2->setSingleStep(10);
    c.hScroll2->setPageStep(1);
    c.hScroll2->setValue(15);
    ShowCaptions(c, language);

    // Text boxes lay out their text at once: the font comes first. They hold steps and angles.
    const QString digits = QStringLiteral("0123456789");
    c.text1 = new QLineEdit(form);
    c.text1->setGeometry(296, 120, 57, 33);
    c.text1->setFont(HoldingFont(JapaneseFont(kGothicFace, 14.25), digits));
    c.text1->setAlignment(Qt::AlignCenter);
    c.text1->setText(QStringLiteral("0"));
    // Never shown: without an echo it lays out no text for the step of every frame.
    c.text1->setEchoMode(QLineEdit::NoEcho);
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

namespace {

enum class Face { Gothic, Mincho };

// A control with a caption: its place, and the caption's face and size. Buttons, option
// buttons and check boxes have their box; labels size themselves from their top-left corner.
struct Captioned {
    QWidget* widget;
    TextId text;
    QRect box;
    Face face;
    double points;
};

std::vector<Captioned> CaptionedControls(const FormControls& c) {
    std::vector<Captioned> list{
        {c.label1, TextId::Label1, {8, 8, 0, 0}, Face::Mincho, 20.25},
        {c.command3, TextId::Command3, {8, 40, 89, 33}, Face::Gothic, 12},
        {c.command1, TextId::Command1, {104, 40, 121, 33}, Face::Gothic, 12},
        {c.command4, TextId::Command4, {240, 40, 81, 33}, Face::Gothic, 12},
        {c.label3, TextId::Label3, {248, 48, 0, 0}, Face::Gothic, 14.25},
        {c.command5, TextId::Command5, {600, 40, 89, 33}, Face::Gothic, 12},
        {c.command2, TextId::Command2, {696, 40, 121, 33}, Face::Gothic, 12},
        {c.option1[0], TextId::Option1_0, {8, 80, 97, 17}, Face::Gothic, 12},
        {c.option1[1], TextId::Option1_1, {8, 96, 121, 17}, Face::Gothic, 12},
        {c.option1[2], TextId::Option1_2, {8, 112, 121, 17}, Face::Gothic, 12},
        {c.option1[3], TextId::Option1_3, {8, 128, 121, 17}, Face::Gothic, 12},
        {c.check1[0], TextId::Check1_0, {552, 80, 97, 17}, Face::Gothic, 12},
        {c.check1[1], TextId::Check1_1, {344, 80, 97, 17}, Face::Gothic, 12},
        {c.check1[2], TextId::Check1_2, {448, 80, 97, 17}, Face::Gothic, 12},
        {c.check1[3], TextId::Check1_3, {240, 80, 97, 17}, Face::Gothic, 12},
        {c.label2, TextId::Label2, {696, 80, 0, 0}, Face::Gothic, 12},
    };
    return list;
}

// Japanese keeps its faces; other languages take the platform's own at the same sizes.
QFont CaptionFont(Language language, Face face, double points) {
    if (language == Language::Default()) {
        return JapaneseFont(face == Face::Mincho ? kMinchoFace : kGothicFace, points);
    }
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

// How much wider a button must be to show its caption whole: for a push button the text and
// the border with a little air, for the others what the style leaves the text beside the mark.
int MissingWidth(const QAbstractButton* button) {
    const int text = button->fontMetrics().horizontalAdvance(button->text());
    if (qobject_cast<const QPushButton*>(button) != nullptr) {
        return text + 2 * kButtonPadding - button->width();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    return text - contents.width();
}

}  // namespace

void ShowCaptions(FormControls& c, Language language) {
    for (const Captioned& control : CaptionedControls(c)) {
        const QString caption = QtText(language, control.text);
        const QFont font = CaptionFont(language, control.face, control.points);
        if (auto* label = qobject_cast<QLabel*>(control.widget)) {
            label->move(control.box.topLeft());
            label->setText(caption);
            label->setFont(HoldingFont(font, caption));
            label->adjustSize();  // sizes itself to its caption
            continue;
        }
        auto* button = static_cast<QAbstractButton*>(control.widget);
        button->setText(caption);
        button->setFont(HoldingFont(font, caption));
        // A caption longer than its box grows the box to the right, never to the left.
        button->setGeometry(control.box);
        const int missing = MissingWidth(button);
        if (missing > 0) {
            button->resize(control.box.width() + missing, control.box.height());
        }
    }
    // The hint must stay inside the band that the playback controls cover in decided mode.
    c.label3->resize(std::min(c.label3->width(), kCoveredBandRight - 248), c.label3->height());
    // The speed bar's caption reaches no further under the bar than the Japanese one does: a
    // taller face keeps its line at the top and gives up the empty foot of the descenders.
    c.label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.label2->resize(c.label2->width(),
                     std::min(c.label2->height(), c.hScroll2->y() - c.label2->y() + 2));
    c.hScroll1->setAccessibleName(QtText(language, TextId::StepBarName));
    c.hScroll2->setAccessibleName(QtText(language, TextId::SpeedBarName));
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
