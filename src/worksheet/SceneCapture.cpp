// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/SceneCapture.h"

namespace korvanto {

// Rebuilds sectors and trail marks from the stream of drawing calls. An arc opens a sector, the
// next line gives O and A, the one after it gives B and files the sector. What is filed goes to
// the visible picture, and also to the persistent one while persistent mode is on. A new
// background empties both.
void SceneCapture::SetBackground(Color) {
    persistent_ = {};
    visible_ = {};
    radiiToCome_ = 0;
}

void SceneCapture::Clear() {
    // With persistent mode on the kept layer goes too; otherwise the new frame starts from it.
    if (persistentMode_) {
        persistent_ = {};
    }
    visible_ = persistent_;
    radiiToCome_ = 0;
}

void SceneCapture::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    building_ = CapturedSector{};
    building_.centre = Point{cx, cy};
    building_.radius = radius;
    building_.start = start;
    building_.end = end;
    building_.color = color;
    radiiToCome_ = 2;
}

void SceneCapture::DrawLine(float x1, float y1, float x2, float y2, Color) {
    // Any other line (the ground's) comes with no arc before it.
    if (radiiToCome_ == 0) {
        return;
    }
    building_.figure.o = Point{x1, y1};
    if (radiiToCome_ == 2) {
        building_.figure.a = Point{x2, y2};
        radiiToCome_ = 1;
        return;
    }
    building_.figure.b = Point{x2, y2};
    radiiToCome_ = 0;
    visible_.sectors.push_back(building_);
    if (persistentMode_) {
        persistent_.sectors.push_back(building_);
    }
}

void SceneCapture::DrawDot(float x, float y, Color color) {
    int point = -1;
    if (color == PaletteColor(PaletteIndex::Magenta)) {
        point = 0;
    } else if (color == PaletteColor(PaletteIndex::Red)) {
        point = 1;
    } else if (color == PaletteColor(PaletteIndex::Green)) {
        point = 2;
    }
    // The vertex dots are black.
    if (point < 0) {
        return;
    }
    // The dotted display's dots are the small ones.
    const CapturedMark mark{Point{x, y}, point, penWidth_ < 10};
    visible_.marks.push_back(mark);
    if (persistentMode_) {
        persistent_.marks.push_back(mark);
    }
}

}  // namespace korvanto
