/*
 * Runs the lesson in two modes: a shape is chosen in Setup, and Decide moves on to Decided, where
 * the roll handlers pass through to the playback. Handlers that draw bundle the one shared
 * FigureState with the surface and the view into a short-lived Scene, let a free function do the
 * work, then call presentChanges. Reset runs Load and then Activate, which brings either mode back
 * to Setup.
 */
#include "lesson/LessonSession.h"

#include "playback/StepRenderer.h"
#include "ui/OptionGroup.h"
#include "ui/ShapeDecision.h"
#include "ui/ShapeSelection.h"
#include "ui/StartUp.h"

namespace korvanto {

namespace {

// Lets the shape functions read and clear the options through OptionGroup without seeing the rest
// of the view.
class ViewOptions final : public OptionGroup {
  public:
    explicit ViewOptions(LessonView& view) : view_(view) {}
    bool optionSelected(int index) const override { return view_.optionSelected(index); }
    void deselectOptions() override { view_.deselectOptions(); }

  private:
    LessonView& view_;
};

constexpr Control kAll[] = {
    Control::Command1,  Control::Command2,  Control::Command4,  Control::Command5,
    Control::HScroll1,  Control::HScroll2,  Control::Label2,    Control::Option1_0,
    Control::Option1_1, Control::Option1_2, Control::Option1_3, Control::Check1_0,
    Control::Check1_1,  Control::Check1_2,  Control::Check1_3,
};

}  // namespace

LessonSession::LessonSession(DrawingSurface& surface, LessonView& view, EventPump& pump)
    : surface_(surface), view_(view), playback_(state_, view, pump) {}

// After Setup an option stays visible only if it is the selected one: with option 2 chosen,
// Decided hides 0, 1 and 3.
bool LessonSession::Shows(LessonMode mode, Control control, bool optionSelected) {
    const bool setup = mode == LessonMode::Setup;
    switch (control) {
        case Control::Command1:
            return setup;
        case Control::Option1_0:
        case Control::Option1_1:
        case Control::Option1_2:
        case Control::Option1_3:
            return setup || optionSelected;
        default:
            return !setup;
    }
}

void LessonSession::ShowControlsOf(LessonMode mode) {
    mode_ = mode;
    for (Control c : kAll) {
        // The distance from Option1_0 is the option's index: Option1_2 gives 2, while Command1
        // gives -7 and Check1_0 gives 4, both outside 0 to 3, so the view is not asked about them.
        const int index = static_cast<int>(c) - static_cast<int>(Control::Option1_0);
        const bool selected = index >= 0 && index < 4 && view_.optionSelected(index);
        view_.setControlVisible(c, Shows(mode, c, selected));
    }
}

void LessonSession::Load() {
    LoadFigureState(state_, surface_);
    view_.setStepBarValue(0);
    view_.setStepText("0");
    view_.deselectOptions();
    ShowControlsOf(LessonMode::Setup);
}

void LessonSession::Activate() {
    Scene s{state_, surface_, view_};
    ActivateScene(s);
    view_.presentChanges(false);
}

void LessonSession::Reset() {
    // Playback works on the same state_ that Load is about to refill, so it is stopped first.
    playback_.stopAll();
    surface_.Repaint();
    Load();
    WipePictures(surface_);
    Activate();
}

void LessonSession::OptionSelected() {
    if (mode_ != LessonMode::Setup) return;
    Scene s{state_, surface_, view_};
    OptionClick(s, ViewOptions(view_));
    view_.presentChanges(false);
}

void LessonSession::PointerDown() {
    ShapeMouseDown(state_);
}
void LessonSession::PointerUp() {
    ShapeMouseUp(state_);
}

void LessonSession::PointerMove(float x, float y) {
    Scene s{state_, surface_, view_};
    ViewOptions options(view_);
    ShapeMouseMove(s, options, x, y);
    view_.presentChanges(false);
}

void LessonSession::Decide() {
    // A second call does nothing, because the first has already left Setup.
    if (mode_ != LessonMode::Setup) return;
    ShowControlsOf(LessonMode::Decided);
    Scene s{state_, surface_, view_};
    view_.setCentralAngleText(DecideShape(s));
    view_.presentChanges(false);
}

void LessonSession::RollToPhaseEnd() {
    if (mode_ == LessonMode::Decided) playback_.Command5Click();
}
void LessonSession::RollBackToPhaseStart() {
    if (mode_ == LessonMode::Decided) playback_.Command4Click();
}
void LessonSession::RollToEnd() {
    if (mode_ == LessonMode::Decided) playback_.Command2Click();
}

void LessonSession::StepBarChanged() {
    Scene s{state_, surface_, view_};
    RenderStep(s, view_);
    // The step bar is the one handler here that asks for its changes to be presented immediately.
    view_.presentChanges(true);
}

}  // namespace korvanto
