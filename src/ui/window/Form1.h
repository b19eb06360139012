// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "form/PanelContent.h"
#include "lesson/LessonSession.h"
#include "lesson/LessonView.h"
#include "qtsurface/QtPixels.h"
#include "qtsurface/RasterSurface.h"
#include "recording/PictureLog.h"
#include "ui/window/FormControls.h"
#include "ui/window/GuideOverlay.h"
#include "ui/window/PresentationZoom.h"
#include "ui/window/QtEventPump.h"

namespace korvanto {

class ExplanationPanel;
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
    // the classic size times the zoom, and back at 100% the size it had before. Beside the open
    // explanation the form and the picture may be shown at less (see SetExplanationShown).
    double zoom() const { return zoom_; }
    double chosenZoom() const { return chosenZoom_; }
    void SetZoom(double zoom);
    // A screen scale below 1 (QT_SCALE_FACTOR), at which Qt paints no widget: the window
    // applies it as a zoom, times the presentation zoom. Before the window is shown.
    void setScreenScale(double scale);
    // Told every new zoom, to keep it for the next start.
    void setZoomHandler(std::function<void(double)> handler) { zoomHandler_ = std::move(handler); }
    // The picture's size: the client area in the lesson's logical pixels, less the open
    // explanation's.
    QSize PictureSize() const;
    // Where the picture is shown, in the window's pixels.
    QRectF pictureRect() const { return QRectF(QPointF(0, 0), shownPicture_); }

    // 解説 beside the picture, to its right. The picture keeps its size, so the lesson goes on
    // where it is: a window that is neither maximised nor full screen grows by the panel (and
    // shrinks back), and where it cannot, the form and the picture are shown at a smaller zoom,
    // the picture drawn again at its new pixel ratio from the picture log.
    void SetExplanationShown(bool shown);
    bool explanationShown() const { return panelOpen_; }
    ExplanationPanel* explanationPanel() const { return panel_; }
    const GuideOverlay& guideOverlay() const { return guide_; }
    // ステップへ移動: asks for a step and moves the step bar there, as the learner's move does;
    // refused with a message before the shape is decided.
    void GoToStep();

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
    void changeEvent(QEvent* event) override;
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
    // The controls laid out at `zoom`, or a little less where, rounded to whole pixels, they would
    // reach past `room` (the picture's part of the client area); the zoom they are shown at.
    void ShowFormAt(double zoom, QSizeF room);
    void ApplyLayout(const FormLayout& layout);
    // Beside the panel, or where it was: the picture as it is, at the zoom that holds it here.
    void ShowKeptPicture();
    void PlacePanel();
    // The panel's text and the guide over the picture, for the lesson now.
    void ShowExplanation(bool now, QRegion* repaint);
    // The window's least size: the form's, and the open panel's.
    QSize MinimumSize() const;
    bool SizesItself() const;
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
    double inForce_ = zoom::kActual;  // zoom_ but beside the panel, where it may be less
    QSize layoutMinimum_;
    QSize minimumAtActual_;   // the form's at zoom 1
    double laidOutAt_ = 0.0;  // the zoom and the language the controls are laid out for
    Language laidOutIn_;
    zoom::PictureGeometry picture_;
    QSizeF shownPicture_;                // where the picture is shown, in the window's pixels
    std::optional<QSize> sizeAtActual_;  // the window's before it left 100%, without the panel
    std::function<void(double)> zoomHandler_;

    ExplanationPanel* panel_;
    PanelContent panelContent_;
    GuideOverlay guide_;
    bool panelOpen_ = false;
    std::optional<int> widthBeforePanel_;
    // The panel opened or closed and the window asked for another width: the resizes until it
    // has it keep the picture, for a while.
    bool keepPicture_ = false;
    QSize keepPictureAt_;
    QTimer keepPictureTimer_;
};

}  // namespace korvanto
