// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StormPicture.h"

#include <string>

#include "lesson/StartUp.h"
#include "playback/StepRenderer.h"
#include "qtsurface/RasterSurface.h"
#include "scene/SectorDrawing.h"

namespace korvanto::storm {

namespace {

// The controls a render reads, fixed at what they were when the window rendered.
class FixedControls final : public ControlPanel {
  public:
    FixedControls(int step, const std::array<bool, 4>& trails) : step_(step), trails_(trails) {}
    bool trailChecked(TrailBox box) const override {
        // The box's enumerator value is the index, so it must stay within 0 to 3 and in the order
        // the trails array was filled.
        return trails_[static_cast<std::size_t>(box)];
    }
    int stepBarValue() const override { return step_; }
    // Writes change only this object's copy, never the facts passed in.
    void setStepBarValue(int value) override { step_ = value; }
    std::string stepText() const override { return text_; }
    void setStepText(const std::string& text) override { text_ = text; }
    int speedBarValue() const override { return 0; }

  private:
    int step_;
    std::array<bool, 4> trails_;
    std::string text_;
};

}  // namespace

QImage ExpectedPicture(QSize size, qreal devicePixelRatio, const PictureFacts& facts) {
    RasterSurface surface(size, devicePixelRatio, RasterSurface::Redraw::Everything);
    FixedControls controls(facts.step, facts.trails);
    FigureState state;
    Scene scene{state, surface, controls};
    LoadFigureState(state, surface);
    if (!facts.decided) {
        // Set after LoadFigureState so that the figure from the facts is the one that stands when
        // the scene is activated.
        state.figure = facts.figure;
        ActivateScene(scene);
        return surface.visiblePicture().copy();
    }
    const DecidedModel& m = facts.model;
    state.figure = m.startFigure;
    ActivateScene(scene);
    // Only the sector belongs in the persistent layer, so the flag is cleared again before
    // RenderStep draws its frame.
    surface.SetPersistent(true);
    DrawSector(scene, m.startFigure, 0.0);
    surface.SetPersistent(false);
    if (facts.rendered) {
        state.startFigure = m.startFigure;
        // The two angles are in degrees, the central angle in radians: theta 60 gives 60, 150 and
        // 2π/3.
        state.startAngle = m.startAngle;
        state.rollStartStep = m.rollStartStep;
        state.centralAngle = m.centralAngle;
        state.dragState = DragState::Decided;
        RenderStep(scene, controls);
    }
    // The copy owns its pixels, so it outlives the local surface.
    return surface.visiblePicture().copy();
}

}  // namespace korvanto::storm
