// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/SheetChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "ui/picture/CaptionChoice.h"
#include "ui/settings/QtText.h"

namespace korvanto {

namespace {

// Each entry stores its enum value as item data, so a choice is set and read back by value, and
// the entries can be reordered without changing what they mean.
QComboBox* Choices(std::initializer_list<std::pair<TextId, int>> items, int chosen,
                   Language language, const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const auto& [text, value] : items) {
        box->addItem(QtText(language, text), value);
    }
    // findData gives -1 for a value no entry holds; the max turns that into 0, so the first entry
    // shows instead of a blank box.
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
    return box;
}

// The number Choices stored with the current entry; options() casts it back to the enum that the
// box was filled from.
int Chosen(const QComboBox* box) {
    return box->currentData().toInt();
}

}  // namespace

// Every field takes its value from `chosen` before the signals are connected at the end, so
// building the widget never emits changed().
SheetChoices::SheetChoices(const WorksheetOptions& chosen, const std::string& caption,
                           Language language, Arrangement arrangement, QWidget* parent)
    : QWidget(parent), language_(language) {
    setObjectName(QStringLiteral("sheetChoices"));
    setWindowTitle(QtText(language, TextId::SheetChoicesTitle));
    paper_ = Choices({{TextId::SheetPaperA4Landscape, static_cast<int>(Paper::A4Landscape)},
                      {TextId::SheetPaperA4Portrait, static_cast<int>(Paper::A4Portrait)},
                      {TextId::SheetPaperFigure, static_cast<int>(Paper::FigureAlone)}},
                     static_cast<int>(chosen.paper), language, "sheetPaper", this);
    radius_ = new QDoubleSpinBox(this);
    radius_->setObjectName(QStringLiteral("sheetRadius"));
    // Tenths of a centimetre: the largest radius that fits may be any of them.
    radius_->setDecimals(1);
    // The options count whole millimetres and the box shows centimetres, hence the division by
    // ten. The range must be set before the value, because a spin box clamps what it is given to
    // the range it has at that moment.
    radius_->setRange(kMinRadiusMm / 10.0, kMaxRadiusMm / 10.0);
    radius_->setSingleStep(0.5);
    radius_->setSuffix(QStringLiteral(" cm"));
    radius_->setValue(std::clamp(chosen.radiusMm, kMinRadiusMm, kMaxRadiusMm) / 10.0);
    style_ =
        Choices({{TextId::SheetStyleColour, static_cast<int>(SheetStyle::Colour)},
                 {TextId::SheetStyleBlackAndWhite, static_cast<int>(SheetStyle::BlackAndWhite)}},
                static_cast<int>(chosen.style), language, "sheetStyle", this);
    sheet_ = Choices({{TextId::SheetAsOnScreen, static_cast<int>(SheetVersion::AsOnScreen)},
                      {TextId::SheetQuestion, static_cast<int>(SheetVersion::Question)},
                      {TextId::SheetAnswer, static_cast<int>(SheetVersion::Answer)}},
                     static_cast<int>(chosen.version), language, "sheetVersion", this);
    // The caption's words come from `caption`, while `chosen` decides only whether its box starts
    // ticked.
    caption_ = new CaptionChoice(caption, language, this, TextId::SheetCaptionBox);
    caption_->box()->setChecked(chosen.caption);

    // Both arrangements walk this table, so its order is the order on screen and a field added
    // here appears in both. The caption is left out because it has no label and takes a whole
    // line.
    const std::pair<TextId, QWidget*> fields[] = {{TextId::SheetPaperLabel, paper_},
                                                  {TextId::SheetRadiusLabel, radius_},
                                                  {TextId::SheetStyleLabel, style_},
                                                  {TextId::SheetVersionLabel, sheet_}};
    if (arrangement == Arrangement::Row) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* row = new QHBoxLayout;
        for (const auto& [text, field] : fields) {
            auto* label = new QLabel(QtText(language, text), this);
            // Ties the label's shortcut key to its field. The form layout below does this itself
            // for a row given as text and field.
            label->setBuddy(field);
            row->addWidget(label);
            row->addWidget(field);
            row->addSpacing(12);
        }
        row->addStretch();
        layout->addLayout(row);
        layout->addWidget(caption_);
    } else {
        auto* layout = new QFormLayout(this);
        for (const auto& [text, field] : fields) {
            layout->addRow(QtText(language, text), field);
        }
        layout->addRow(caption_);
    }

    for (QComboBox* box : {paper_, style_, sheet_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &SheetChoices::changed);
    }
    connect(radius_, &QDoubleSpinBox::valueChanged, this, &SheetChoices::changed);
    connect(caption_->box(), &QCheckBox::toggled, this, &SheetChoices::changed);
}

WorksheetOptions SheetChoices::options() const {
    WorksheetOptions o;
    o.paper = static_cast<Paper>(Chosen(paper_));
    // Tenths have no exact binary form, so a product may fall just under its whole number and a
    // plain cast would lose a millimetre. Rounding to the nearest turns 8.3 cm into 83.
    o.radiusMm = static_cast<int>(std::lround(radius_->value() * 10.0));
    o.style = static_cast<SheetStyle>(Chosen(style_));
    o.version = static_cast<SheetVersion>(Chosen(sheet_));
    o.caption = caption_->box()->isChecked();
    o.language = language_;
    return o;
}

// The dialog owns the widget as its parent, so the returned pointer is good only while the dialog
// lives: read options() before it is destroyed.
SheetChoices* AddSheetChoices(QFileDialog& dialog, const WorksheetOptions& chosen,
                              const std::string& caption, Language language) {
    // This comes before layout() is asked for, since Qt's own dialog is what has a layout to
    // extend.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* choices =
        new SheetChoices(chosen, caption, language, SheetChoices::Arrangement::Row, &dialog);
    // Its lines, and no more: a dialog made larger gives the room to the list of files.
    choices->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // rowCount() is the index just past the last row, so a grid with rows 0 to 3 gets the choices
    // in row 4, across all its columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(choices, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (dialog.layout() != nullptr) {
        dialog.layout()->addWidget(choices);
    }
    return choices;
}

}  // namespace korvanto
