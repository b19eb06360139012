// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/PictureMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QWidget>

#include "qtsurface/SheetImage.h"
#include "recording/SheetSvg.h"
#include "recording/WorksheetTitle.h"
#include "ui/picture/AboutDialog.h"
#include "ui/picture/CaptionChoice.h"
#include "ui/picture/SaveTarget.h"
#include "ui/picture/SheetChoices.h"
#include "ui/process/CommandLine.h"
#include "ui/settings/QtText.h"
#include "ui/window/PresentationZoom.h"

namespace korvanto {

namespace {

// Runs the picture's menu: builds it from the table of menu items, opens it on a right click, the
// menu key or a held finger, and carries out the chosen command. Triggered actions go through Run,
// which either works here or calls a callback if one is set. Copying the figure, saving and
// printing make a new worksheet from the lesson's present state and the remembered sheet choices.
// An event filter on the window feeds the menu and keeps the full screen entry in step with what
// is shown. Language and zoom are passed on to the menu, the export and the about dialog.
QString PortableKey(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QKeySequence KeyOf(std::string_view key) {
    return QKeySequence::fromString(PortableKey(key), QKeySequence::PortableText);
}

// One of Qt's own dialogs with its text at `font`, and as much larger as the text: its size was
// worked out in the font it had.
void Zoom(QDialog& dialog, const QFont& font, double zoom) {
    dialog.setFont(font);
    // Grows the size with the text but never below what the layout now needs, then cuts it to the
    // screen: 600 by 400 at zoom 1.5 becomes 900 by 600 if the hint is no larger and the screen
    // has room.
    QSize size = (QSizeF(dialog.size()) * zoom).toSize().expandedTo(dialog.sizeHint());
    if (const QScreen* shown = dialog.screen()) {
        size = size.boundedTo(shown->availableGeometry().size());
    }
    dialog.resize(size);
}

}  // namespace

// The order matters: the items are built first, then setLanguage gives them their words, and the
// event filter goes in last, when the actions and the timer it uses are ready.
PictureMenu::PictureMenu(QWidget* window, const PictureLog& log, const RasterSurface& surface,
                         const LessonSession& session, Language language)
    : QObject(window),
      window_(window),
      export_(log, surface),
      menu_(new QMenu(window)),
      languages_(new QActionGroup(this)),
      language_(language),
      sheetChoices_(FirstSheetChoices()),
      session_(session) {
    for (const MenuItem& item : PictureMenuItems()) {
        switch (item.kind) {
            case MenuItem::Kind::Separator:
                menu_->addSeparator();
                break;
            case MenuItem::Kind::Command: {
                auto* action = new QAction(this);
                QList<QKeySequence> keys;
                for (const std::string_view key : item.keys) {
                    // An item may have fewer keys than places for them; empty places are left out
                    // so that no empty shortcut is registered.
                    if (!key.empty()) {
                        keys << KeyOf(key);
                    }
                }
                action->setShortcuts(keys);
                action->setCheckable(item.checkable);
                // Copied so that the lambda holds the command itself and does not depend on the
                // item.
                const MenuCommand command = item.command;
                connect(action, &QAction::triggered, this, [this, command] { Run(command); });
                // The keys work on the window whether the menu is open or not.
                window_->addAction(action);
                menu_->addAction(action);
                // The command's numeric value is the index, so actions_ needs a place for each
                // command in the table.
                actions_[static_cast<std::size_t>(command)] = action;
                break;
            }
            case MenuItem::Kind::Languages:
                // The languages, each named in its own, so that anyone finds their own.
                languageMenu_ = menu_->addMenu(QString());
                // The actions join the group in the order of Language::At, which languageAction
                // relies on when it looks one up by index.
                for (int i = 0; i < Language::Count(); ++i) {
                    const Language each = Language::At(i);
                    QAction* action = languageMenu_->addAction(QtText(each, TextId::LanguageName));
                    action->setCheckable(true);
                    languages_->addAction(action);
                    connect(action, &QAction::triggered, this, [this, each] {
                        if (languageChosen_) {
                            languageChosen_(each);
                        }
                    });
                }
                break;
        }
    }
    // The actions and the language submenu were made without text. This call needs them all in
    // place, and also ticks the current language.
    setLanguage(language);

    // Esc only while full screen, so that it takes no key from anything else.
    leaveFullScreen_ = new QAction(this);
    leaveFullScreen_->setShortcut(KeyOf(kLeaveFullScreenKey));
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QAction::triggered, this, &PictureMenu::LeaveFullScreen);
    window_->addAction(leaveFullScreen_);

    pressAndHold_.setSingleShot(true);
    // The platform's own setting for how long a press must last; one timer is enough, as each new
    // press restarts it.
    pressAndHold_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&pressAndHold_, &QTimer::timeout, this, [this] { ShowMenu(pressedAt_); });

    saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures folder may be unknown or not yet made; the home folder is then the first
    // proposal. Later saves replace it with the folder last used.
    if (!QDir(saveFolder_).exists()) {
        saveFolder_ = QDir::homePath();
    }
    window_->installEventFilter(this);
}

// The single way from an action to its work, for clicks and shortcut keys alike. Zooming, the
// explanation and the step entry belong to the window, so they go out through callbacks, and do
// nothing while no callback is set.
void PictureMenu::Run(MenuCommand command) {
    switch (command) {
        case MenuCommand::Copy:
            CopyPicture();
            return;
        case MenuCommand::CopyFigure:
            CopyFigure();
            return;
        case MenuCommand::CopyLink:
            CopyLink();
            return;
        case MenuCommand::Save:
            SavePicture();
            return;
        case MenuCommand::Print:
            PrintPicture();
            return;
        case MenuCommand::FullScreen:
            ToggleFullScreen();
            return;
        case MenuCommand::ZoomIn:
        case MenuCommand::ZoomOut:
        case MenuCommand::ZoomReset:
            if (zoomBy_) {
                // Passes a direction, not a factor: +1 for larger, -1 for smaller and 0 for back
                // to the normal size.
                zoomBy_(command == MenuCommand::ZoomIn    ? +1
                        : command == MenuCommand::ZoomOut ? -1
                                                          : 0);
            }
            return;
        case MenuCommand::Explanation:
            if (explanation_) {
                // Checkable: the entry has ticked or cleared itself already.
                explanation_(explanationAction()->isChecked());
            }
            return;
        case MenuCommand::GoToStep:
            if (goToStep_) {
                goToStep_();
            }
            return;
        case MenuCommand::About:
            ShowAbout();
            return;
    }
}

// Relabels what exists in place, so an open menu or about dialog follows at once. The export gets
// the language too, since it words the messages for failed saves.
void PictureMenu::setLanguage(Language language) {
    language_ = language;
    export_.setLanguage(language);
    for (const MenuItem& item : PictureMenuItems()) {
        if (item.kind == MenuItem::Kind::Command) {
            // The window's link to a lesson is the command line that opens it.
            const TextId text =
                item.command == MenuCommand::CopyLink ? TextId::MenuCopyCommand : item.text;
            action(item.command)->setText(QtText(language, text));
        } else if (item.kind == MenuItem::Kind::Languages) {
            languageMenu_->setTitle(QtText(language, item.text));
        }
    }
    // setChecked does not emit triggered, so showing the current language here does not call
    // languageChosen_ again.
    languageAction(language)->setChecked(true);
    if (aboutDialog_ != nullptr) {
        aboutDialog_->setLanguage(language);
    }
}

// Starts from the application's font for menus, which may differ from its general font that
// DialogFont uses. Both scale the unzoomed font, so repeated zoom changes do not build up.
QFont PictureMenu::TextFont() const {
    return ZoomedFont(QApplication::font(menu_), zoom_);
}

QFont PictureMenu::DialogFont() const {
    return ZoomedFont(QApplication::font(), zoom_);
}

void PictureMenu::setZoom(double zoom) {
    zoom_ = zoom;
    // A menu is a window of its own: it takes no font from the window it belongs to.
    menu_->setFont(TextFont());
    // The submenu is a window of its own as well, and needs the font set separately.
    languageMenu_->setFont(TextFont());
    if (aboutDialog_ != nullptr) {
        aboutDialog_->setZoom(zoom);
    }
}

QAction* PictureMenu::languageAction(Language language) const {
    return languages_->actions().at(language.index());
}

WorksheetTitle PictureMenu::Title() const {
    return TitleOf(session_.state(), session_.stepBarValue(), language_);
}

// Only the bare window counts as the picture: a point on any child widget, such as a control,
// makes childAt return it and the answer is no.
bool PictureMenu::OverPicture(QPoint position) const {
    return window_->rect().contains(position) && window_->childAt(position) == nullptr;
}

void PictureMenu::ShowMenu(QPoint globalPosition) {
    // A touch may bring a context menu event while the hold is still being timed; stopping the
    // timer keeps the menu from opening a second time.
    pressAndHold_.stop();
    menu_->popup(globalPosition);
}

// Returning true ends the event here, which happens only when the menu was opened. Everything else
// returns false, so the window still gets its presses, moves and resizes.
bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::ContextMenu: {
            auto* e = static_cast<QContextMenuEvent*>(event);
            if (e->reason() == QContextMenuEvent::Keyboard) {
                // A request from the keyboard has no useful pointer position, so the menu opens at
                // the window's centre, whatever widget lies there.
                ShowMenu(window_->mapToGlobal(window_->rect().center()));
                return true;
            }
            if (OverPicture(e->pos())) {
                ShowMenu(e->globalPos());
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress: {
            // A finger held still on the picture asks for the menu; the press itself goes on
            // to the window as any press does.
            auto* e = static_cast<QMouseEvent*>(event);
            // Only a touch screen starts the timer; a mouse has its right button for the menu.
            const bool touch = e->pointingDevice() != nullptr &&
                               e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
            if (touch && OverPicture(e->position().toPoint())) {
                pressedAt_ = e->globalPosition().toPoint();
                pressAndHold_.start();
            }
            return false;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // A finger is never quite still, so small moves are allowed. With a drag distance of
            // 10, a move of 6 across and 5 down sums to 11 and ends the hold, while 5 and 5 does
            // not. The distance is measured from the press, not from the last move.
            if (pressAndHold_.isActive() &&
                (e->globalPosition().toPoint() - pressedAt_).manhattanLength() >
                    QApplication::startDragDistance()) {
                pressAndHold_.stop();  // a drag, not a hold
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            pressAndHold_.stop();
            return false;
        case QEvent::WindowStateChange:
        case QEvent::Resize:
        case QEvent::Move:
            // FullScreen compares the window's rectangle with the screen's, so a move or a resize
            // can change its answer as well as a change of state.
            FollowWindowState();
            return false;
        default:
            return false;
    }
}

void PictureMenu::CopyPicture() {
    QGuiApplication::clipboard()->setImage(export_.Image());
}

void PictureMenu::CopyFigure() {
    // Works on a copy, so that the paper chosen for saving and printing stays as it was.
    WorksheetOptions options = sheetChoices_;
    options.paper = Paper::FigureAlone;  // which fits at any radius
    const Worksheet worksheet = LessonWorksheet(options);
    auto* data = new QMimeData;
    // Two forms of the same sheet go on the clipboard together, and the program that pastes takes
    // the one it can use.
    data->setImageData(SheetImage(worksheet.sheet));
    // For the documents that take drawings: sharp at any size, its text still text.
    data->setData(QStringLiteral("image/svg+xml"),
                  QByteArray::fromStdString(SheetSvg(worksheet.sheet)));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void PictureMenu::CopyLink() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(StateCommandLine(session_.lessonState())));
}

// Makes a fresh worksheet from the lesson as it stands now. The language is set on a copy and
// overrides whatever the options held, so remembered choices follow a change of language.
Worksheet PictureMenu::LessonWorksheet(const WorksheetOptions& options) const {
    WorksheetOptions o = options;
    o.language = language_;
    return MakeWorksheet(session_.lessonState(), o);
}

// Returns a worksheet that fits its paper, or nothing if the teacher would rather go back and
// choose again. When the sheet is too large it offers the largest radius that fits; accepting
// writes that radius into options and into sheetChoices_, so the next dialog starts from it.
std::optional<Worksheet> PictureMenu::FittingWorksheet(WorksheetOptions& options, TextId title,
                                                       TextId atRadius) {
    Worksheet worksheet = LessonWorksheet(options);
    if (worksheet.fits) {
        return worksheet;
    }
    QMessageBox box(QMessageBox::Question, QtText(language_, title),
                    QString::fromStdString(DoesNotFitMessage(worksheet, options)),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("doesNotFit"));
    const QString largest = QString::fromStdString(Centimetres(worksheet.largestRadiusMm));
    QPushButton* smaller =
        box.addButton(QtText(language_, atRadius).arg(largest), QMessageBox::AcceptRole);
    QPushButton* back =
        box.addButton(QtText(language_, TextId::SheetGoBack), QMessageBox::RejectRole);
    box.setDefaultButton(smaller);
    // Esc and closing the box count as going back, so only a deliberate press on the other button
    // changes the radius.
    box.setEscapeButton(back);
    box.setFont(DialogFont());
    box.exec();
    if (box.clickedButton() != smaller) {
        return std::nullopt;
    }
    options.radiusMm = worksheet.largestRadiusMm;
    sheetChoices_ = options;
    // Made anew, since the first worksheet was laid out at the radius that did not fit.
    return LessonWorksheet(options);
}

void PictureMenu::SavePicture() {
    const QString png = QtText(language_, TextId::SavePngFilter);
    const QString svg = QtText(language_, TextId::SaveSvgFilter);
    const QString pdf = QtText(language_, TextId::SavePdfFilter);
    QString proposed;
    QString filter = png;
    // The loop goes round again only when the teacher goes back from the question about the
    // radius. Cancelling, a finished save and a failed one all leave it.
    while (true) {
        const Worksheet shown = LessonWorksheet(sheetChoices_);
        const auto stemOf = [](const Worksheet& w) { return QString::fromStdString(w.fileStem); };
        // Proposed only the first time round; afterwards the dialog opens with the path that was
        // chosen in it.
        if (proposed.isEmpty()) {
            proposed = QDir(saveFolder_).filePath(stemOf(shown) + ".png");
        }
        QFileDialog dialog(window_, QtText(language_, TextId::SaveTitle), proposed,
                           png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setObjectName(QStringLiteral("saveDialog"));
        dialog.selectNameFilter(filter);
        SheetChoices* choices = AddSheetChoices(dialog, sheetChoices_, shown.caption, language_);
        // The name follows the sheet chosen, until the teacher writes another. Qt's dialog
        // keeps a name field that has the focus as it is, whatever selectFile asks: the field
        // itself takes the new name.
        QString named = stemOf(shown);
        auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The lambda refers to locals of this pass through the loop. That holds because the dialog
        // runs and ends within the same pass, and the connection goes with it.
        connect(choices, &SheetChoices::changed, &dialog, [&] {
            const QString stem = stemOf(LessonWorksheet(choices->options()));
            if (nameField == nullptr || stem == named) {
                return;
            }
            const QFileInfo typed(nameField->text());
            if (typed.completeBaseName() == named) {
                // The suffix in the field is kept: if the stem changes from "a" to "b", then
                // "a.svg" becomes "b.svg" and a bare "a" becomes "b".
                nameField->setText(stem + (typed.suffix().isEmpty() ? "" : "." + typed.suffix()));
                named = stem;
            }
        });
        // Qt's own dialog, not the platform's: its text takes the zoom.
        Zoom(dialog, DialogFont(), zoom_);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return;
        }
        WorksheetOptions options = choices->options();
        // Remembered before the fit is checked, so that going back shows the same choices.
        sheetChoices_ = options;
        QString path = dialog.selectedFiles().front();
        filter = dialog.selectedNameFilter();
        // Taken before a suffix is added below, so a second round shows the name as it was
        // entered.
        proposed = path;
        PictureExport::Format format = PictureExport::Format::Png;
        // A known suffix wins over the kind selected in the dialog: "a.svg" is saved as SVG even
        // with the PNG filter chosen. With an unknown one, such as "a.v2" under the PDF filter,
        // the name becomes "a.v2.pdf".
        if (!PictureExport::FormatOfName(path, format)) {
            // No known suffix: the chosen kind decides, and names the file.
            format = filter == svg   ? PictureExport::Format::Svg
                     : filter == pdf ? PictureExport::Format::Pdf
                                     : PictureExport::Format::Png;
            path += format == PictureExport::Format::Svg   ? QStringLiteral(".svg")
                    : format == PictureExport::Format::Pdf ? QStringLiteral(".pdf")
                                                           : QStringLiteral(".png");
        }
        saveFolder_ = QFileInfo(path).absolutePath();
        const std::optional<Worksheet> worksheet =
            FittingWorksheet(options, TextId::SaveTitle, TextId::SheetSaveAtRadius);
        if (!worksheet) {
            continue;  // back to the dialog, as it was left
        }
        // Judged on the final path, after any suffix was added. The question has to be put here,
        // because SaveSheet stops only for a refusal; No is the default, and any answer but Yes
        // ends the save.
        const SaveTarget target = JudgeSaveTarget(path, language_);
        if (target.verdict == SaveTarget::Verdict::AskFirst &&
            QMessageBox::question(window_, QtText(language_, TextId::SaveTitle), target.message,
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
        // An empty text means success, which passes without a message; a refused target is also
        // reported this way.
        const QString problem = export_.SaveSheet(path, format, worksheet->sheet);
        if (!problem.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, QtText(language_, TextId::SaveTitle), problem,
                            QMessageBox::Ok, window_);
            box.setFont(DialogFont());
            box.exec();
        }
        return;
    }
}

void PictureMenu::PrintPicture() {
    QPrinter printer(QPrinter::HighResolution);
    const double m = PictureExport::kPageMarginMm;
    // A starting point for the dialog, turned to suit the remembered paper; anything but portrait
    // A4 starts as landscape.
    printer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        sheetChoices_.paper == Paper::A4Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(m, m, m, m), QPageLayout::Millimeter));
    while (true) {
        const Worksheet shown = LessonWorksheet(sheetChoices_);
        // The job's name is set on each round, since the choices may have changed since the last
        // one.
        printer.setDocName(QString::fromStdString(shown.fileStem));
        QPrintDialog dialog(&printer, window_);
        dialog.setWindowTitle(QtText(language_, TextId::PrintTitle));
        Zoom(dialog, DialogFont(), zoom_);
        auto* choices = new SheetChoices(sheetChoices_, shown.caption, language_,
                                         SheetChoices::Arrangement::Column);
        dialog.setOptionTabs({choices});
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        WorksheetOptions options = choices->options();
        sheetChoices_ = options;
        const std::optional<Worksheet> worksheet =
            FittingWorksheet(options, TextId::PrintTitle, TextId::SheetPrintAtRadius);
        if (!worksheet) {
            continue;
        }
        // At its true size on A4, turned as the sheet is.
        const Sheet& sheet = worksheet->sheet;
        // Set again after the dialog, where another paper or orientation may have been picked: the
        // sheet's own proportions decide. A sheet of 297 by 210 prints landscape, one of 210 by
        // 297 portrait.
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(sheet.width > sheet.height ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
        PictureExport::PrintSheet(printer, sheet);
        return;
    }
}

bool PictureMenu::FullScreen() const {
    // The state asked for is not the state shown: without a window manager nothing carries out
    // the request, and the window keeps its size.
    if (!window_->windowState().testFlag(Qt::WindowFullScreen) || window_->screen() == nullptr) {
        return false;
    }
    // The window has to cover the whole screen. On a screen of 1920 by 1080, a window of 1920 by
    // 1040 below a panel does not count, even with the state flag set.
    return QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size())
        .contains(window_->screen()->geometry());
}

void PictureMenu::ToggleFullScreen() {
    // A change of size: the window returns to its initial screen, as with any resize.
    const Qt::WindowStates others = window_->windowState() & ~Qt::WindowFullScreen;
    // The choice goes by what is shown, not by the flag: if an earlier request was never carried
    // out, the command asks for full screen again instead of dropping it. Other states, such as
    // maximised, are kept either way.
    window_->setWindowState(FullScreen() ? others : others | Qt::WindowFullScreen);
    // A checkable action flips its own tick when triggered; this puts it back to what the window
    // really shows, and the later window events correct it once the change has taken place.
    FollowWindowState();
}

void PictureMenu::LeaveFullScreen() {
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    FollowWindowState();
}

// Sets both actions from the one answer, so the Esc shortcut is live exactly when the entry is
// ticked as full screen.
void PictureMenu::FollowWindowState() {
    const bool full = FullScreen();
    fullScreenAction()->setChecked(full);
    leaveFullScreen_->setEnabled(full);
}

void PictureMenu::ShowAbout() {
    // Made on first use and then kept, which is why setLanguage and setZoom check for it. The
    // language goes in through the constructor, the present zoom has to be given separately.
    if (aboutDialog_ == nullptr) {
        aboutDialog_ = new AboutDialog(window_, language_);
        aboutDialog_->setZoom(zoom_);
    }
    // The dialog does not block the window. If it is already open behind something, showing it
    // changes nothing, so it is also raised and given the focus.
    aboutDialog_->show();
    aboutDialog_->raise();
    aboutDialog_->activateWindow();
}

}  // namespace korvanto
