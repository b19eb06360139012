// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include "form/FormControl.h"
#include "form/TextMeasure.h"
#include "text/Catalogue.h"

namespace korvanto {

// The font a control shows `text` in: Japanese in the form's named faces (the substitutions put
// this machine's faces behind them), other languages and the platform face in the
// application's font, at `points` (the zoom included; 0 for the application font's own size).
QFont CaptionFont(Face face, double points, Language language, const QString& text);

// Text widths and heights for the layout, measured in exactly the fonts the controls get.
class QtTextMeasure final : public TextMeasure {
  public:
    TextExtent Measure(Face face, double points, Language language,
                       std::string_view text) const override;
};

}  // namespace korvanto
