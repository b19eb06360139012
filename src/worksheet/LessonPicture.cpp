// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/LessonPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "lesson/LessonSession.h"

namespace korvanto {

namespace {

// Any client area serves: what is kept is in world units.
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 500.0f;

// The controls of a lesson without a window: the option buttons as the state sets them,
// nothing shown.
class HeadlessControls final : public LessonView, public StateControls {
  public:
    void showTrailChecked(TrailBox, bool) override {}
    void showSpeedBarValue(int) override {}
    void showStepBarValue(int) override {}
    void showStepText(const std::string&) override {}
    void setCentralAngleText(const std::string&) override {}
    void setControlVisible(Control, bool) override {}
    void presentChanges(bool) override {}
    bool optionSelected(int index) const override {
        return options_[static_cast<std::size_t>(index)];
    }
    void deselectOptions() override { options_ = {}; }
    void selectOption(int index) override {
        options_ = {};
        options_[static_cast<std::size_t>(index)] = true;
    }

  private:
    std::array<bool, 4> options_{};
};

// No play loop runs: nothing waits.
class NoWaits final : public EventPump {
  public:
    std::uint32_t tickCount() override { return 0; }
    void processEvents(std::uint32_t) override {}
};

struct HeadlessLesson {
    explicit HeadlessLesson(const LessonState& state) {
        session.WindowCreated();
        session.ClientAreaSized(static_cast<int>(kWidth), static_cast<int>(kHeight));
        session.WindowShown();
        session.OpenState(state, controls);
    }
    SceneCapture capture{kWidth, kHeight};
    HeadlessControls controls;
    NoWaits pump;
    LessonSession session{capture, controls, pump};
};

void Extend(WorldBox& box, double x, double y) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.bottom = std::min(box.bottom, y);
    box.top = std::max(box.top, y);
}

}  // namespace

WorldBox ExtentOf(const CapturedSector& sector) {
    const Figure& f = sector.figure;
    WorldBox box{f.o.x, f.o.y, f.o.x, f.o.y};
    Extend(box, f.a.x, f.a.y);
    Extend(box, f.b.x, f.b.y);
    double span = sector.end - sector.start;
    if (span < 0.0) {
        span += 2.0 * std::numbers::pi;
    }
    const auto at = [&](double angle) {
        Extend(box, sector.centre.x + sector.radius * std::cos(angle),
               sector.centre.y + sector.radius * std::sin(angle));
    };
    at(sector.start);
    at(sector.start + span);
    // The arc's extreme points in the directions it passes.
    for (int quarter = 0; quarter < 8; ++quarter) {
        const double angle = quarter * std::numbers::pi / 2.0;
        if (angle > sector.start && angle < sector.start + span) {
            at(angle);
        }
    }
    return box;
}

LessonPicture PictureOfLesson(const LessonState& state) {
    HeadlessLesson lesson(state);
    LessonPicture picture;
    picture.state = lesson.session.state();
    picture.decided = lesson.session.mode() == LessonMode::Decided;
    picture.step = lesson.session.stepBarValue();
    picture.marks = lesson.capture.marks();

    const std::vector<CapturedSector>& drawn = lesson.capture.sectors();
    if (!picture.decided || picture.step == 0 || drawn.size() < 2) {
        // The shape alone: the one being chosen, or the decided one at rest (drawn twice, into
        // the layer and as the frame).
        if (!drawn.empty()) {
            picture.sectors.push_back({drawn.front(), PoseRole::Start});
        }
    } else {
        // The layer's start figure, then the frame: a snapshot at the end of every phase done,
        // in their order, and the current pose last.
        picture.sectors.push_back({drawn.front(), PoseRole::Start});
        constexpr std::array<PoseRole, 3> kEnds{PoseRole::EndOfTurnAboutO,
                                                PoseRole::EndOfTurnAboutA, PoseRole::EndOfRoll};
        for (std::size_t i = 1; i + 1 < drawn.size() && i - 1 < kEnds.size(); ++i) {
            picture.sectors.push_back({drawn[i], kEnds[i - 1]});
        }
        picture.sectors.push_back({drawn.back(), PoseRole::Current});
    }

    // The whole roll of the shape, one step at a time.
    LessonState rolled = state;
    rolled.step = 0;
    rolled.trails = {};
    HeadlessLesson roll(rolled);
    const CapturedSector& start = roll.capture.sectors().front();
    picture.roll = ExtentOf(start);
    for (int step = 1; step <= 360; ++step) {
        roll.session.StepBarMoved(step);
        const WorldBox pose = ExtentOf(roll.capture.sectors().back());
        Extend(picture.roll, pose.left, pose.bottom);
        Extend(picture.roll, pose.right, pose.top);
    }
    return picture;
}

}  // namespace korvanto
