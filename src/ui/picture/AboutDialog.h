// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "text/Catalogue.h"

class QLabel;
class QPushButton;

namespace korvanto {

// The program's name, version and licence, with a short guide to the controls.
class AboutDialog final : public QDialog {
    Q_OBJECT
  public:
    AboutDialog(QWidget* parent, Language language = Language::Default());

    // The text shown, for those who check what it says.
    static QString Text(Language language = Language::Default());

    void setLanguage(Language language);
    // Its text and its width at the window's zoom.
    void setZoom(double zoom);

  private:
    QLabel* text_;
    QPushButton* close_;
};

}  // namespace korvanto
