// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <string>

#include "text/Catalogue.h"

class QCheckBox;

namespace korvanto {

// Whether a saved or printed picture gets the line that says what it shows under it; ticked
// unless the teacher unticks it.
class CaptionChoice final : public QWidget {
    Q_OBJECT
  public:
    // `box` words the tick box, with the caption for its %1.
    CaptionChoice(std::string caption, Language language, QWidget* parent = nullptr,
                  TextId box = TextId::CaptionChoiceBox);

    QCheckBox* box() const { return box_; }
    // The caption, or nothing when unticked.
    std::string chosenCaption() const;

  private:
    std::string caption_;
    QCheckBox* box_;
};

}  // namespace korvanto
