// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <string>

#include "text/Catalogue.h"
#include "worksheet/Worksheet.h"

class QComboBox;
class QDoubleSpinBox;
class QFileDialog;

namespace korvanto {

class CaptionChoice;

// What a worksheet is to be, chosen in the save and print dialogs: the paper, the radius in
// centimetres, colour or black and white, the sheet, and its caption line.
class SheetChoices final : public QWidget {
    Q_OBJECT
  public:
    // In a row under a file dialog's fields, or in a column on a print dialog's tab.
    enum class Arrangement { Row, Column };

    SheetChoices(const WorksheetOptions& chosen, const std::string& caption, Language language,
                 Arrangement arrangement, QWidget* parent = nullptr);

    // The choices, in `language` (the sheet's).
    WorksheetOptions options() const;

    QComboBox* paperBox() const { return paper_; }
    QDoubleSpinBox* radiusBox() const { return radius_; }
    QComboBox* styleBox() const { return style_; }
    QComboBox* sheetBox() const { return sheet_; }
    CaptionChoice* captionChoice() const { return caption_; }

  signals:
    void changed();

  private:
    Language language_;
    QComboBox* paper_;
    QDoubleSpinBox* radius_;
    QComboBox* style_;
    QComboBox* sheet_;
    CaptionChoice* caption_;
};

// Adds the choices under the file dialog's own fields (Qt's dialog: a platform's has no room).
SheetChoices* AddSheetChoices(QFileDialog& dialog, const WorksheetOptions& chosen,
                              const std::string& caption, Language language);

}  // namespace korvanto
