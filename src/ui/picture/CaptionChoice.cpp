// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/CaptionChoice.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/settings/QtText.h"

namespace korvanto {

CaptionChoice::CaptionChoice(std::string caption, Language language, QWidget* parent)
    : QWidget(parent), caption_(std::move(caption)) {
    setObjectName(QStringLiteral("captionChoice"));
    setWindowTitle(QtText(language, TextId::CaptionChoiceTitle));
    box_ = new QCheckBox(
        QtText(language, TextId::CaptionChoiceBox).arg(QString::fromStdString(caption_)), this);
    box_->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    layout->addStretch();
}

std::string CaptionChoice::chosenCaption() const {
    return box_->isChecked() ? caption_ : std::string();
}

CaptionChoice* AddCaptionChoice(QFileDialog& dialog, const std::string& caption,
                                Language language) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* choice = new CaptionChoice(caption, language, &dialog);
    // Its line, and no more: a dialog made larger gives the room to the list of files.
    choice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(choice, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (dialog.layout() != nullptr) {
        dialog.layout()->addWidget(choice);
    }
    return choice;
}

}  // namespace korvanto
