// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/AboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/process/ProgramInfo.h"
#include "ui/settings/QtText.h"

namespace korvanto {

QString AboutDialog::Text(Language language) {
    return QString::fromStdString(
        FillIn(korvanto::Text(language, TextId::AboutText),
               {kProgramVersion, korvanto::Text(language, TextId::CopyrightLine)}));
}

AboutDialog::AboutDialog(QWidget* parent, Language language) : QDialog(parent) {
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::RichText);
    text_->setOpenExternalLinks(true);
    text_->setMinimumWidth(520);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    setLanguage(language);
}

void AboutDialog::setLanguage(Language language) {
    setWindowTitle(QtText(language, TextId::MenuAbout));
    text_->setText(Text(language));
    close_->setText(QtText(language, TextId::AboutClose));
}

}  // namespace korvanto
