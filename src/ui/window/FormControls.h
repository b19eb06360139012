// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "lesson/Control.h"
#include "text/Catalogue.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace korvanto {

class CheckButton;
class OptionButton;

// The twenty controls of the main window, by their classic names.
struct FormControls {
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QLabel* label3 = nullptr;
    QPushButton* command1 = nullptr;  // 扇形の決定
    QPushButton* command2 = nullptr;  // 最後まで転がす
    QPushButton* command3 = nullptr;  // 初期画面へ
    QPushButton* command4 = nullptr;  // １回戻す
    QPushButton* command5 = nullptr;  // １回転がす
    QScrollBar* hScroll1 = nullptr;   // step bar, 0 to 360
    QScrollBar* hScroll2 = nullptr;   // speed bar, 30 at the left to 0 at the right
    std::array<OptionButton*, 4> option1{};
    std::array<CheckButton*, 4> check1{};
    QLineEdit* text1 = nullptr;  // hidden: the last rendered step
    QLineEdit* text2 = nullptr;  // hidden: the decided central angle
    QButtonGroup* optionGroup = nullptr;
};

// Creates the controls on `form` at their places, with captions, colours, fonts and tab order.
FormControls CreateFormControls(QWidget* form, Language language = Language::Default());

// Gives the controls their captions in `language`, with its fonts: a caption that does not fit
// its box widens it to the right.
void ShowCaptions(FormControls& controls, Language language);

// The widget of a control that the lesson shows and hides.
QWidget* WidgetOf(const FormControls& controls, Control control);

}  // namespace korvanto
