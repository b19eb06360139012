// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/FormControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "form/FormDescription.h"
#include "form/FormLayout.h"
#include "qtsurface/QtPixels.h"
#include "ui/settings/QtText.h"
#include "ui/window/CaptionFont.h"
#include "ui/window/CheckButton.h"
#include "ui/window/HScrollBar.h"
#include "ui/window/OptionButton.h"
#include "ui/window/TextContrast.h"
#include "ui/window/ZoomedStyle.h"

namespace korvanto {

namespace {

// What the hidden text boxes hold: steps and angles.
const QString kDigits = QStringLiteral("0123456789");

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

// Painted flat in the back colour, like a graphical-style button, with borders that grow with
// the zoom; a style sheet sets its own style.
QString ButtonSheet(QColor back, double zoom) {
    const auto px = [zoom](int length) {
        return std::max(1, static_cast<int>(std::lround(length * zoom)));
    };
    return QStringLiteral(
               "QPushButton { background-color: %1; border: %3px solid #707070; } "
               "QPushButton:pressed { background-color: %2; } "
               "QPushButton:focus { border: %4px solid #202020; }")
        .arg(back.name(), back.darker(115).name())
        .arg(px(1))
        .arg(px(2));
}

QScrollBar* MakeScrollBar(QWidget* form, const BarRange& range) {
    auto* bar = new HScrollBar(form);
    bar->setTracking(false);  // only the released thumb changes the value
    // Scroll bars invert their keys by default; the right arrow key should go where the right
    // arrow button goes.
    bar->setInvertedControls(false);
    // No menu of its own, and a right click is not handed on to the window's menu either.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    if (range.leftEnd > range.rightEnd) {
        // Qt's bars hold the smaller value at the left: laid out from the right, they do not.
        bar->setLayoutDirection(Qt::RightToLeft);
        bar->setRange(range.rightEnd, range.leftEnd);
    } else {
        bar->setRange(range.leftEnd, range.rightEnd);
    }
    bar->setSingleStep(range.arrowStep);
    bar->setPageStep(range.pageStep);
    bar->setValue(range.initial);
    return bar;
}

QWidget* MakeControl(QWidget* form, const ControlSpec& spec, FormControls& c) {
    switch (spec.kind) {
        case ControlKind::Label:
            return new QLabel(form);
        case ControlKind::PushButton:
            return new QPushButton(form);
        case ControlKind::ScrollBar:
            return MakeScrollBar(form, *spec.bar);
        case ControlKind::OptionButton: {
            auto* option = new OptionButton(form);
            c.optionGroup->addButton(option, *spec.option);
            return option;
        }
        case ControlKind::CheckBox:
            return new CheckButton(form);
        case ControlKind::TextBox:
            return new QLineEdit(form);
    }
    return nullptr;
}

template <typename T>
T* As(QWidget* widget) {
    return static_cast<T*>(widget);
}

void NameTheControls(FormControls& c) {
    const auto at = [&c](FormControl id) { return c[id]; };
    c.label1 = As<QLabel>(at(FormControl::Label1));
    c.label2 = As<QLabel>(at(FormControl::Label2));
    c.label3 = As<QLabel>(at(FormControl::Label3));
    c.command1 = As<QPushButton>(at(FormControl::Command1));
    c.command2 = As<QPushButton>(at(FormControl::Command2));
    c.command3 = As<QPushButton>(at(FormControl::Command3));
    c.command4 = As<QPushButton>(at(FormControl::Command4));
    c.command5 = As<QPushButton>(at(FormControl::Command5));
    c.hScroll1 = As<QScrollBar>(at(FormControl::HScroll1));
    c.hScroll2 = As<QScrollBar>(at(FormControl::HScroll2));
    c.text1 = As<QLineEdit>(at(FormControl::Text1));
    c.text2 = As<QLineEdit>(at(FormControl::Text2));
    for (const ControlSpec& spec : ControlSpecs()) {
        if (spec.option) {
            c.option1[static_cast<std::size_t>(*spec.option)] = As<OptionButton>(at(spec.id));
        }
        if (spec.trail) {
            c.check1[static_cast<std::size_t>(*spec.trail)] = As<CheckButton>(at(spec.id));
        }
    }
}

}  // namespace

FormControls CreateFormControls(QWidget* form, Language language) {
    FormControls c;
    c.optionGroup = new QButtonGroup(form);
    c.optionGroup->setExclusive(true);
    c.style = new ZoomedStyle;
    c.style->setParent(form);
    for (const ControlSpec& spec : ControlSpecs()) {
        QWidget* widget = MakeControl(form, spec, c);
        widget->setObjectName(
            QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size())));
        if (spec.back) {
            SetBackColor(widget, ToQColor(*spec.back));
        } else if (spec.kind == ControlKind::Label) {
            widget->setAutoFillBackground(true);  // the standard label face colour, not white
        }
        if (spec.kind == ControlKind::ScrollBar || spec.kind == ControlKind::OptionButton ||
            spec.kind == ControlKind::CheckBox) {
            widget->setStyle(c.style);
        }
        if (spec.kind == ControlKind::Label) {
            // A label cut at its foot keeps its line at the top.
            As<QLabel>(widget)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        c.widgets[static_cast<std::size_t>(spec.id)] = widget;
    }
    NameTheControls(c);

    // Text boxes lay out their text at once: the font comes first.
    ApplyFormLayout(c, LayOutControls(language, 1.0));
    c.text1->setAlignment(Qt::AlignCenter);
    c.text1->setText(QStringLiteral("0"));
    // Never shown: without an echo it lays out no text for the step of every frame.
    c.text1->setEchoMode(QLineEdit::NoEcho);
    c.text2->setText(QStringLiteral("Text2"));
    c.text1->hide();
    c.text2->hide();

    // Labels lie beneath every other control.
    for (const ControlSpec& spec : ControlSpecs()) {
        if (spec.kind == ControlKind::Label) {
            c[spec.id]->lower();
        }
    }
    QWidget* previous = nullptr;
    for (const FormControl id : TabOrder()) {
        if (SpecOf(id).kind == ControlKind::Label) {
            continue;  // takes no focus
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, c[id]);
        }
        previous = c[id];
    }
    return c;
}

FormLayout LayOutControls(Language language, double zoom) {
    return LayOutForm(language, zoom, QtTextMeasure());
}

void ApplyFormLayout(FormControls& c, const FormLayout& layout) {
    const bool zoomChanged = c.style->zoom() != layout.zoom;
    c.style->setZoom(layout.zoom);
    for (const ControlSpec& spec : ControlSpecs()) {
        const PlacedControl& placed = layout[spec.id];
        QWidget* widget = c[spec.id];
        const QString caption = QString::fromStdString(placed.caption);
        switch (spec.kind) {
            case ControlKind::Label:
                As<QLabel>(widget)->setText(caption);
                break;
            case ControlKind::PushButton: {
                As<QPushButton>(widget)->setText(caption);
                const QString sheet = ButtonSheet(ToQColor(*spec.back), layout.zoom);
                if (widget->styleSheet() != sheet) {
                    widget->setStyleSheet(sheet);
                }
                break;
            }
            case ControlKind::OptionButton:
            case ControlKind::CheckBox:
                As<QAbstractButton>(widget)->setText(caption);
                break;
            case ControlKind::ScrollBar:
                widget->setAccessibleName(QtText(layout.language, *spec.accessibleName));
                break;
            case ControlKind::TextBox:
                break;
        }
        // The platform's face at its own size, zoomed; the others at the layout's size.
        const double points =
            spec.points > 0 ? placed.points : QApplication::font().pointSizeF() * layout.zoom;
        const QString text =
            spec.kind == ControlKind::TextBox ? QStringLiteral("Text2") + kDigits : caption;
        widget->setFont(CaptionFont(placed.face, points, layout.language, text));
        const FormBox& b = placed.box;
        widget->setGeometry(b.left, b.top, b.width, b.height);
        if (zoomChanged && widget->style() == c.style) {
            // The same style draws its parts at another size now.
            QEvent changed(QEvent::StyleChange);
            QApplication::sendEvent(widget, &changed);
        }
    }
}

QWidget* WidgetOf(const FormControls& c, Control control) {
    for (const ControlSpec& spec : ControlSpecs()) {
        if (spec.shownBy == control) {
            return c[spec.id];
        }
    }
    return nullptr;
}

}  // namespace korvanto
