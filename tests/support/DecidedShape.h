#pragma once

#include <cmath>

#include "drawing/RecordingSurface.h"
#include "playback/Playback.h"
#include "playback/StepRenderer.h"
#include "support/FakeControls.h"
#include "support/FakeEventPump.h"
#include "ui/ShapeDecision.h"
#include "ui/StartUp.h"

namespace korvanto::testing {

// A window's worth of state without the window: loaded, shaped with A at `theta` degrees about
// O as a drag leaves it, and decided. The step bar runs the real renderer on a recording surface.
class DecidedShape {
  public:
    explicit DecidedShape(double theta) {
        LoadFigureState(state, surface);
        const double t = state.pi * (theta / 180.0);
        state.figure.a = Point{2.0 * std::cos(t) + 2.0, 2.0 * std::sin(t)};
        DecideShape(scene);
        controls.onStepBarChange = [this] {
            surface.forget();
            RenderStep(scene, controls);
        };
    }

    // Puts the bar at `step` as the learner would, and forgets the frames so far.
    void ShowStep(int step) {
        controls.setStepBarValue(step);
        controls.framesShown.clear();
    }

    // What the window's reset does to the core: stop the loops, load, wipe, activate.
    void Reset() {
        playback.stopAll();
        LoadFigureState(state, surface);
        controls.setStepBarValue(0);
        controls.text1 = "0";
        WipePictures(surface);
        ActivateScene(scene);
    }

    FigureState state;
    RecordingSurface surface;
    FakeControls controls;
    FakeEventPump pump;
    Scene scene{state, surface, controls};
    Playback playback{state, controls, pump};
};

}  // namespace korvanto::testing
