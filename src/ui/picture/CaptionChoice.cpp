// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/CaptionChoice.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "ui/settings/QtText.h"

namespace korvanto {

// Builds a ticked box whose label quotes the caption, and keeps the caption itself so that
// chosenCaption can hand it back unchanged. An unticked box gives an empty string, the same result
// as an empty caption.
CaptionChoice::CaptionChoice(std::string caption, Language language, QWidget* parent, TextId box)
    : QWidget(parent), caption_(std::move(caption)) {
    setObjectName(QStringLiteral("captionChoice"));
    setWindowTitle(QtText(language, TextId::CaptionChoiceTitle));
    box_ = new QCheckBox(QtText(language, box).arg(QString::fromStdString(caption_)), this);
    box_->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    layout->addStretch();
}

std::string CaptionChoice::chosenCaption() const {
    return box_->isChecked() ? caption_ : std::string();
}

}  // namespace korvanto
