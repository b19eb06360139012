// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

#include "lesson/LessonSession.h"
#include "recording/WorksheetTitle.h"
#include "text/Catalogue.h"
#include "ui/picture/PictureExport.h"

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
    QAction* copyAction() const { return copy_; }
    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }
    QAction* fullScreenAction() const { return fullScreen_; }
    QAction* aboutAction() const { return about_; }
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

    void CopyPicture();
    void SavePicture();
    void PrintPicture();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void ShowAbout();
    // What the picture shows now: its caption and file name.
    WorksheetTitle Title() const;

    // 拡大, 縮小 and 100% before the last entry; `zoomBy` gets +1, -1, or 0 for 100%.
    void AddZoomCommands(std::function<void(int)> zoomBy);
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* zoomResetAction() const { return zoomReset_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* AddAction(const QString& text, QKeySequence key, void (PictureMenu::*command)());
    bool OverPicture(QPoint position) const;
    void ShowMenu(QPoint globalPosition);
    bool FullScreen() const;
    void FollowWindowState();

    QWidget* window_;
    PictureExport export_;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* fullScreen_;
    QAction* leaveFullScreen_;
    QAction* about_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* zoomReset_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
    QMenu* languageMenu_;
    QActionGroup* languages_;
    std::function<void(Language)> languageChosen_;
    Language language_;
    QTimer pressAndHold_;
    QPoint pressedAt_;  // of the finger that may be held, global
    QString saveFolder_;
    const LessonSession& session_;  // which shape and step the picture shows
};

}  // namespace korvanto
