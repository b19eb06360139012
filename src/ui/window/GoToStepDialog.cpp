// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/GoToStepDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <variant>

#include "form/StepEntry.h"
#include "ui/settings/QtText.h"
#include "ui/window/PresentationZoom.h"

namespace korvanto {

namespace {

// Builds a small modal-style form around one text field and keeps it open until the text reads as
// a step. The constructor fills the field with the current step and wires the buttons; confirming
// runs accept(), which either shows the reason for refusal or stores the number and closes.
// Cancelling goes straight to QDialog::reject, so step_ keeps its initial 0. The width below is
// for zoom 1: at zoom 1.5 the minimum becomes 450.
constexpr int kWidth = 300;

}  // namespace

GoToStepDialog::GoToStepDialog(QWidget* parent, Language language, double zoom, int current)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("goToStepDialog"));
    setWindowTitle(QtText(language, TextId::GoToStepTitle));
    setFont(ZoomedFont(QApplication::font(), zoom));
    auto* prompt = new QLabel(QtText(language, TextId::GoToStepPrompt), this);
    entry_ = new QLineEdit(QString::number(current), this);
    entry_->setMaxLength(static_cast<int>(kStepEntryLength));
    // Typing replaces the current step at once, with nothing to delete first.
    entry_->selectAll();
    prompt->setBuddy(entry_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("goToStepProblem"));
    problem_->setWordWrap(true);
    // A hidden widget takes no room in the layout, so the dialog has no gap until accept() shows a
    // message.
    problem_->hide();
    QPalette palette = problem_->palette();
    palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    problem_->setPalette(palette);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* go =
        buttons->addButton(QtText(language, TextId::GoToStepGo), QDialogButtonBox::AcceptRole);
    // Enter in the field then presses this button and so goes through the same check.
    go->setDefault(true);
    buttons->addButton(QtText(language, TextId::GoToStepCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToStepDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Wide enough for its title and the longer of its messages on one or two lines.
    setMinimumWidth(static_cast<int>(std::lround(kWidth * zoom)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(entry_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

void GoToStepDialog::accept() {
    const std::variant<int, TextId> read = ReadStep(entry_->text().toStdString());
    // get_if gives null when a number was read, so the std::get<int> further down cannot throw.
    if (const TextId* problem = std::get_if<TextId>(&read)) {
        problem_->setText(QtText(language_, *problem));
        problem_->show();
        entry_->selectAll();
        entry_->setFocus();
        return;  // stays open for another try
    }
    // Stored before the base call, which emits accepted() and ends exec(), after which callers may
    // read step().
    step_ = std::get<int>(read);
    QDialog::accept();
}

}  // namespace korvanto
