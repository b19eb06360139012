// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "text/Catalogue.h"

class QLabel;
class QLineEdit;

namespace korvanto {

// ステップへ移動: asks for a step from 0 to 360. What is not a step is refused in the dialog,
// with a message in the window's language, and the learner types again.
class GoToStepDialog final : public QDialog {
    Q_OBJECT
  public:
    GoToStepDialog(QWidget* parent, Language language, double zoom, int current);

    // Once accepted.
    int step() const { return step_; }
    QLineEdit* entry() const { return entry_; }
    QLabel* problem() const { return problem_; }

    void accept() override;

  private:
    Language language_;
    QLineEdit* entry_;
    QLabel* problem_;
    int step_ = 0;
};

}  // namespace korvanto
