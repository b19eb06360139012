#include "FrameRig.h"

#include <benchmark/benchmark.h>

#include "playback/StepRenderer.h"
#include "ui/ShapeDecision.h"
#include "ui/ShapeSelection.h"
#include "ui/StartUp.h"

namespace korvanto::bench {

FrameRig::FrameRig(QSize size, bool allTrails) : surface(size) {
    LoadFigureState(state, surface);
    ActivateScene(scene);
    controls.option = 3;  // 中心角60°
    OptionClick(scene, controls);
    DecideShape(scene);
    controls.trails.fill(allTrails);
    Render(0);
}

void FrameRig::Render(int step) {
    controls.step = step;
    RenderStep(scene, controls);
    Present();
}

void FrameRig::Present() {
    surface.BringUpToDate();
    benchmark::DoNotOptimize(surface.TakeDamage());
}

}  // namespace korvanto::bench
