// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "geometry/FigureState.h"
#include "lesson/LessonState.h"
#include "worksheet/SceneCapture.h"

namespace korvanto {

// Which pose of the roll a sector of the picture is.
enum class PoseRole {
    Start,            // the shape at step 0, the one being chosen before deciding
    EndOfTurnAboutO,  // the end of the first phase
    EndOfTurnAboutA,  // of the second
    EndOfRoll,        // of the third, the arc's roll
    Current,          // the pose at the step on the bar (at step 0 the start itself)
};

struct PicturedSector {
    CapturedSector sector;
    PoseRole role = PoseRole::Start;
};

// A world rectangle, y up.
struct WorldBox {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

// What the lesson shows in a state, as the screen's own drawing routines draw it, without a
// window: the lesson is opened in the state as a learner would get there, on a surface that
// keeps what is drawn as sectors and marks.
struct LessonPicture {
    FigureState state;  // as the lesson left it: the shape's phase boundaries
    bool decided = false;
    int step = 0;  // on the step bar
    std::vector<PicturedSector> sectors;
    std::vector<CapturedMark> marks;
    // Every pose of the whole roll of the shape, step 0 to 360, whatever the state's step: the
    // room the roll needs.
    WorldBox roll;
};

LessonPicture PictureOfLesson(const LessonState& state);

// The rectangle a sector's arc and radii reach, before the pen's width.
WorldBox ExtentOf(const CapturedSector& sector);

}  // namespace korvanto
