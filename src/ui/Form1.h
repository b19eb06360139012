#pragma once

#include <QWidget>

#include "drawing/Scene.h"
#include "geometry/FigureState.h"
#include "playback/ControlPanel.h"
#include "playback/Playback.h"
#include "raster/QtPixels.h"
#include "raster/RasterSurface.h"
#include "ui/FormControls.h"
#include "ui/OptionGroup.h"
#include "ui/QtEventPump.h"

namespace korvanto {

// The one window: its client area is the drawing surface, under the twenty controls.
class Form1 final : public QWidget, public ControlPanel, public OptionGroup {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    const FormControls& controls() const { return controls_; }
    const FigureState& state() const { return state_; }
    const RasterSurface& surface() const { return surface_; }
    bool isPlaying() const { return playback_.isPlaying(); }

    // ControlPanel
    bool trailChecked(int index) const override;
    int stepBarValue() const override;
    void setStepBarValue(int value) override;
    std::string stepText() const override;
    void setStepText(const std::string& text) override;
    int speedBarValue() const override;

    // OptionGroup
    bool optionSelected(int index) const override;
    void deselectOptions() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Scene scene() { return Scene{state_, surface_, *this}; }
    bool overFreeClientArea(QPoint position) const;
    Point worldPosition(QPointF pixel) const {
        return surface_.mapping().LogicalToWorld(ToPixelPoint(pixel));
    }

    void Form_Load();
    void Form_Activate();
    void ResetSequence();
    void Command1_Click();
    void Command3_Click();
    void Option1_Click(int index);
    void HScroll1_Change();
    // Schedules a repaint of what the surface changed since the last one.
    void PresentChanges();
    void DropFocusFromHiddenControls();
    // Runs a play command; closes the window once the last loop has unwound after a close.
    void Play(void (Playback::*command)());

    FigureState state_;
    RasterSurface surface_;
    FormControls controls_;
    QtEventPump pump_;
    Playback playback_;
    bool activated_ = false;
    bool resetPending_ = false;  // a resize to no area skipped the reset
    bool closePending_ = false;
};

}  // namespace korvanto
