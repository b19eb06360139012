#pragma once

#include <QSize>
#include <array>
#include <string>

#include "drawing/Scene.h"
#include "geometry/FigureState.h"
#include "playback/ControlPanel.h"
#include "raster/RasterSurface.h"
#include "ui/OptionGroup.h"

namespace korvanto::bench {

// The controls the renderer reads, without a window.
class RigControls final : public ControlPanel, public OptionGroup {
  public:
    std::array<bool, 4> trails{};
    int option = 3;
    int step = 0;
    std::string text = "0";

    bool trailChecked(int index) const override { return trails.at(index); }
    int stepBarValue() const override { return step; }
    void setStepBarValue(int value) override { step = value; }
    std::string stepText() const override { return text; }
    void setStepText(const std::string& value) override { text = value; }
    int speedBarValue() const override { return 0; }
    bool optionSelected(int index) const override { return index == option; }
    void deselectOptions() override { option = -1; }
};

// A raster surface of the given size set up as the program leaves it once the 60-degree preset
// is decided: ground and start figure in the persistent layer.
struct FrameRig {
    FrameRig(QSize size, bool allTrails);

    // Renders `step` as the step bar's change handler does, and takes the picture as the
    // window presents it.
    void Render(int step);
    // Brings the visible picture up to date and takes the damage, as presenting does.
    void Present();

    FigureState state;
    RasterSurface surface;
    RigControls controls;
    Scene scene{state, surface, controls};
};

}  // namespace korvanto::bench
