// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "form/PictureMenuItems.h"
#include "lesson/LessonSession.h"
#include "recording/WorksheetTitle.h"
#include "text/Catalogue.h"
#include "ui/picture/PictureExport.h"
#include "worksheet/Worksheet.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace korvanto {

class AboutDialog;

// The commands that take the picture out of the program, with their shortcuts on the window
// and a context menu on the picture: a right click, or a long press of a finger.
class PictureMenu final : public QObject {
    Q_OBJECT
  public:
    PictureMenu(QWidget* window, const PictureLog& log, const RasterSurface& surface,
                const LessonSession& session, Language language = Language::Default());

    QMenu* menu() const { return menu_; }
    // The entry of a command, which also holds its keys on the window.
    QAction* action(MenuCommand command) const {
        return actions_[static_cast<std::size_t>(command)];
    }
    QAction* copyAction() const { return action(MenuCommand::Copy); }
    QAction* copyFigureAction() const { return action(MenuCommand::CopyFigure); }
    QAction* copyLinkAction() const { return action(MenuCommand::CopyLink); }
    QAction* saveAction() const { return action(MenuCommand::Save); }
    QAction* printAction() const { return action(MenuCommand::Print); }
    QAction* fullScreenAction() const { return action(MenuCommand::FullScreen); }
    QAction* aboutAction() const { return action(MenuCommand::About); }
    QAction* zoomInAction() const { return action(MenuCommand::ZoomIn); }
    QAction* zoomOutAction() const { return action(MenuCommand::ZoomOut); }
    QAction* zoomResetAction() const { return action(MenuCommand::ZoomReset); }
    QAction* leaveFullScreenAction() const { return leaveFullScreen_; }
    AboutDialog* aboutDialog() const { return aboutDialog_; }
    QMenu* languageMenu() const { return languageMenu_; }
    // The choice of language, one entry per language, each named in its own language.
    QAction* languageAction(Language language) const;

    // Speaks `language` from now on: the entries, the dialogs and the messages.
    void setLanguage(Language language);
    // Called when the learner chooses a language in the menu.
    void setLanguageChosenHandler(std::function<void(Language)> handler) {
        languageChosen_ = std::move(handler);
    }
    // Called by 拡大, 縮小 and 100% with +1, -1 and 0.
    void setZoomHandler(std::function<void(int)> handler) { zoomBy_ = std::move(handler); }
    // Called by 解説 with whether to open the panel, and by ステップへ移動….
    void setExplanationHandler(std::function<void(bool)> handler) {
        explanation_ = std::move(handler);
    }
    void setGoToStepHandler(std::function<void()> handler) { goToStep_ = std::move(handler); }
    QAction* explanationAction() const { return action(MenuCommand::Explanation); }
    QAction* goToStepAction() const { return action(MenuCommand::GoToStep); }
    // The menu's and the dialogs' text at the window's zoom.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    void CopyPicture();
    // The worksheet's figure alone, with the last choices of the save and print dialogs.
    void CopyFigure();
    // The command line that opens the lesson where it stands.
    void CopyLink();
    void SavePicture();
    void PrintPicture();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void ShowAbout();
    // What the picture shows now: its caption and file name.
    WorksheetTitle Title() const;
    // The choices the save and print dialogs start from: their last, for as long as the
    // program runs.
    const WorksheetOptions& sheetChoices() const { return sheetChoices_; }
    // The worksheet of the lesson where it stands.
    Worksheet LessonWorksheet(const WorksheetOptions& options) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Run(MenuCommand command);
    void ShowTexts();
    bool OverPicture(QPoint position) const;
    void ShowMenu(QPoint globalPosition);
    bool FullScreen() const;
    void FollowWindowState();
    QFont TextFont() const;
    QFont DialogFont() const;
    // The sheet of `options` once it fits: when it does not, a question offers the largest
    // radius that does (`atRadius` words its button); nothing when the teacher goes back.
    std::optional<Worksheet> FittingWorksheet(WorksheetOptions& options, TextId title,
                                              TextId atRadius);

    QWidget* window_;
    PictureExport export_;
    QMenu* menu_;
    std::array<QAction*, kMenuCommandCount> actions_{};
    QAction* leaveFullScreen_;
    AboutDialog* aboutDialog_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QActionGroup* languages_;
    std::function<void(Language)> languageChosen_;
    std::function<void(int)> zoomBy_;
    std::function<void(bool)> explanation_;
    std::function<void()> goToStep_;
    Language language_;
    double zoom_ = 1.0;
    QTimer pressAndHold_;
    QPoint pressedAt_;  // of the finger that may be held, global
    QString saveFolder_;
    WorksheetOptions sheetChoices_;
    const LessonSession& session_;  // which shape and step the picture shows
};

}  // namespace korvanto
