// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <string>

#include "text/Catalogue.h"

class QCheckBox;
class QFileDialog;

namespace korvanto {

// Whether a saved or printed picture gets the line that says what it shows under it; ticked
// unless the teacher unticks it.
class CaptionChoice final : public QWidget {
    Q_OBJECT
  public:
    CaptionChoice(std::string caption, Language language, QWidget* parent = nullptr);

    QCheckBox* box() const { return box_; }
    // The caption, or nothing when unticked.
    std::string chosenCaption() const;

  private:
    std::string caption_;
    QCheckBox* box_;
};

// Adds the choice under the file dialog's own fields (Qt's dialog: a platform's has no room).
CaptionChoice* AddCaptionChoice(QFileDialog& dialog, const std::string& caption, Language language);

}  // namespace korvanto
