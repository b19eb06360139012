// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace korvanto {

// The program's name, version and licence, with a short guide to the controls in Japanese.
class AboutDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent);

    // The text shown, for those who check what it says.
    static QString Text();
};

}  // namespace korvanto
