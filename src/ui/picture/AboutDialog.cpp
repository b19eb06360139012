// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "ui/process/ProgramInfo.h"
#include "ui/settings/QtText.h"
#include "ui/window/PresentationZoom.h"

namespace korvanto {

namespace {

// Shows the about text in a dialog that can change language and zoom while it is open. The
// constructor builds the label and the Close button, then lets setLanguage fill in the words, so
// both widgets must exist by then. setZoom scales the font and the label's least width together,
// then fits the window to the wrapped text. This width is for zoom 1; at zoom 1.5 the label gets
// at least 780 pixels.
constexpr int kTextWidth = 520;

}  // namespace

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
    text_->setMinimumWidth(kTextWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    setLanguage(language);
}

void AboutDialog::setZoom(double zoom) {
    setFont(ZoomedFont(QApplication::font(), zoom));
    text_->setMinimumWidth(static_cast<int>(std::lround(kTextWidth * zoom)));
    // The whole text, on as much of the screen as it takes: adjustSize() would stop at two
    // thirds of it.
    const QSize hint = sizeHint();
    // The label wraps its words, so the height depends on the width: it is asked for at the hinted
    // width, and the plain hint serves only when the layout has no such relation.
    QSize size(hint.width(), hasHeightForWidth() ? heightForWidth(hint.width()) : hint.height());
    if (const QScreen* shown = screen()) {
        size = size.boundedTo(shown->availableGeometry().size());
    }
    resize(size);
}

void AboutDialog::setLanguage(Language language) {
    setWindowTitle(QtText(language, TextId::MenuAbout));
    text_->setText(Text(language));
    close_->setText(QtText(language, TextId::AboutClose));
}

}  // namespace korvanto
