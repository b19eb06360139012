// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include "lesson/LessonSession.h"
#include "qtsurface/RasterSurface.h"
#include "recording/RecordingSurface.h"
#include "support/FakeControls.h"
#include "support/FakeEventPump.h"

namespace korvanto::testing {

// How the learner shaped the sector before deciding it.
struct Shape {
    int preset = -1;     // the option button selected, 0 to 3; -1: dragged
    double theta = 0.0;  // dragged: A's polar angle about O, whole degrees 0 to 179

    static Shape Preset(int option) { return Shape{option, 0.0}; }
    static Shape Dragged(double theta) { return Shape{-1, theta}; }
};

// A lesson without a window, brought where the learner leaves it: loaded, activated, shaped by
// an option button or a drag of A, and decided, with nothing shown since. The step bar runs
// the session as the window's bar does.
class DecidedLesson {
  public:
    DecidedLesson(DrawingSurface& surface, Shape shape);
    DecidedLesson(const DecidedLesson&) = delete;
    DecidedLesson& operator=(const DecidedLesson&) = delete;

    // Puts the bar at `step` as the learner would, and forgets the frames so far.
    void ShowStep(int step);
    // Renders `step` as the bar's change does, whether or not the bar is there already.
    void RenderStep(int step);
    // 初期画面へ.
    void Reset() { session.Reset(); }
    // Ticks or clears every trail box, as the learner does.
    void CheckTrails(bool checked);

    const FigureState& state() const { return session.state(); }

    FakeControls controls;
    FakeEventPump pump;
    LessonSession session;
};

// The surfaces a fixture owns, constructed before the lesson that draws on them.
struct WithRecording {
    RecordingSurface surface;
};
struct WithRaster {
    RasterSurface surface;
};

// A decided lesson on a recording surface; every frame shown forgets the calls before it.
class DecidedShape : public WithRecording, public DecidedLesson {
  public:
    // A dragged to `theta` degrees.
    explicit DecidedShape(double theta = 0.0);
};

// A decided preset on the raster surface that the window shows, at a size and pixel ratio.
class DecidedRaster : public WithRaster, public DecidedLesson {
  public:
    DecidedRaster(QSize size, qreal devicePixelRatio, RasterSurface::Redraw redraw, int preset,
                  bool allTrails);
};

}  // namespace korvanto::testing
