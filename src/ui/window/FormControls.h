// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "form/FormControl.h"
#include "lesson/Control.h"
#include "text/Catalogue.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace korvanto {

struct FormLayout;
class CheckButton;
class OptionButton;
class ZoomedStyle;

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
    // The same widgets in the form's order.
    std::array<QWidget*, kFormControlCount> widgets{};
    // Draws the indicators and the bars' arrows at the layout's zoom; owned by the window.
    ZoomedStyle* style = nullptr;

    QWidget* operator[](FormControl control) const {
        return widgets[static_cast<std::size_t>(control)];
    }
};

// Creates the form's controls on `form`, with their names, colours, bars' ranges and tab order,
// laid out for `language` at zoom 1.
FormControls CreateFormControls(QWidget* form, Language language = Language::Default());

// The form laid out for `language` at `zoom` in the fonts the controls get.
FormLayout LayOutControls(Language language, double zoom);

// Puts every control where `layout` has it, whatever layout the controls had before: its box,
// caption, font, borders and the size of its indicator or arrows.
void ApplyFormLayout(FormControls& controls, const FormLayout& layout);

// The widget of a control that the lesson shows and hides.
QWidget* WidgetOf(const FormControls& controls, Control control);

}  // namespace korvanto
