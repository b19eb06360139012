// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

#include "lesson/LessonSession.h"
#include "lesson/LessonView.h"
#include "qtsurface/QtPixels.h"
#include "qtsurface/RasterSurface.h"
#include "recording/PictureLog.h"
#include "ui/window/FormControls.h"
#include "ui/window/PresentationZoom.h"
#include "ui/window/QtEventPump.h"

namespace korvanto {

class PictureMenu;

// The one window: its client area is the drawing surface, under the twenty controls. It maps
// the toolkit's notifications onto the lesson session and shows the lesson through its
// widgets; the lesson's rules are the session's.
class Form1 final : public QWidget, public LessonView, public StateControls {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    const FormControls& controls() const { return controls_; }
    const FigureState& state() const { return session_.state(); }
    const RasterSurface& surface() const { return surface_; }
    const PictureLog& pictureLog() const { return pictureLog_; }
    bool isPlaying() const { return session_.isPlaying(); }
    Language language() const { return language_; }
    PictureMenu* pictureMenu() const { return menu_; }

    // Speaks `language`: the captions, the menu and the dialogs change at once, and the lesson
    // stays where it is.
    void setLanguage(Language language);

    // The presentation zoom in force (1 is the classic layout): the one chosen, or less where the
    // screen cannot hold the controls at it. A change of it is a change of the picture's size,
    // so it resets as any resize does; a window that is neither maximised nor full screen takes
    // the classic size times the zoom, and back at 100% the size it had before.
    double zoom() const { return zoom_; }
    double chosenZoom() const { return chosenZoom_; }
    void SetZoom(double zoom);
    // A screen scale below 1 (QT_SCALE_FACTOR), at which Qt paints no widget: the window
    // applies it as a zoom, times the presentation zoom. Before the window is shown.
    void setScreenScale(double scale);
    // Told every new zoom, to keep it for the next start.
    void setZoomHandler(std::function<void(double)> handler) { zoomHandler_ = std::move(handler); }
    // The picture's size: the client area in the lesson's logical pixels.
    QSize PictureSize() const;

    // Opens the lesson in `state` as the learner would get there; at start-up, once the
    // window is shown, which keeps it through the first sizing.
    void OpenState(const LessonState& state) { session_.OpenState(state, *this); }
    LessonState lessonState() const { return session_.lessonState(); }

    // LessonView
    void showTrailChecked(TrailBox box, bool checked) override;
    void showSpeedBarValue(int value) override;
    void showStepBarValue(int value) override;
    void showStepText(const std::string& text) override;
    bool optionSelected(int index) const override;
    void deselectOptions() override;
    void setControlVisible(Control control, bool visible) override;
    void setCentralAngleText(const std::string& text) override;
    void presentChanges(bool immediately) override;

    // StateControls
    void selectOption(int index) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool overFreeClientArea(QPoint position) const;

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void ForgetWhatTheControlsCover();
    void FitPictureToClientArea();
    // Lays the form out again from the start, for the language and the zoom in force on this
    // screen; says whether the zoom in force changed.
    bool LayOut();
    // After a change of the zoom in force: the window's size for it, or the same size holding
    // another picture.
    void FitWindowToZoom();
    // What the screen leaves for the client area: its available area less the window's frame.
    QSize ClientRoom() const;
    void KeepOnScreen();
    void ZoomBy(int direction);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Option1_Click(int index);
    void HScroll1_Change();
    // Runs a play command; closes the window once the last loop has unwound after a close.
    void Play(Button button);

    RasterSurface surface_;
    PictureLog pictureLog_{surface_};  // the session draws through it, to be replayed
    Language language_;
    FormControls controls_;
    QtEventPump pump_;
    LessonSession session_;
    PictureMenu* menu_;
    bool closePending_ = false;
    bool followsScreen_ = false;
    double chosenZoom_ = zoom::kActual;
    double screenScale_ = 1.0;  // below 1 where the screen asks for it, else 1
    double zoom_ = zoom::kActual;
    QSize layoutMinimum_;
    QSizeF shownPicture_;                // where the picture is shown, in the window's pixels
    std::optional<QSize> sizeAtActual_;  // the window's before it left 100%
    std::function<void(double)> zoomHandler_;
};

}  // namespace korvanto
