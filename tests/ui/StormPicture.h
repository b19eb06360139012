// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <array>

#include "geometry/Figure.h"
#include "ui/StormModel.h"

namespace korvanto::storm {

// What the picture holds, as the storm knows it from the learner's actions.
struct PictureFacts {
    bool decided = false;
    Figure figure;               // setup mode: the figure being chosen
    DecidedModel model;          // decided mode: the shape as the rules decide it
    bool rendered = false;       // decided mode: a step was rendered since deciding
    int step = 0;                // the step rendered last
    std::array<bool, 4> trails;  // the trail boxes at that render
};

// The surface's picture drawn afresh on a surface of its own that draws every call at once:
// the ground, and the figure being chosen; or the decided sector in the persistent layer and
// the frame of the last rendered step.
QImage ExpectedPicture(QSize size, qreal devicePixelRatio, const PictureFacts& facts);

}  // namespace korvanto::storm
