// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "lesson/LessonState.h"
#include "scene/Sheet.h"
#include "text/Catalogue.h"

namespace korvanto {

enum class Paper { A4Portrait, A4Landscape, FigureAlone };
enum class SheetStyle { Colour, BlackAndWhite };
enum class SheetVersion {
    Question,    // 問題: the shape at the start on its line, room to draw the roll
    Answer,      // 解答: the trails, and the path of O with the centres and radii of its turns
    AsOnScreen,  // 画面のとおり: what the screen shows at the step
};

// The radius of the sector on the paper, whole millimetres.
inline constexpr int kMinRadiusMm = 10;
inline constexpr int kMaxRadiusMm = 50;
inline constexpr int kDefaultRadiusMm = 30;

struct WorksheetOptions {
    Paper paper = Paper::A4Portrait;
    int radiusMm = kDefaultRadiusMm;  // kMinRadiusMm to kMaxRadiusMm
    SheetStyle style = SheetStyle::Colour;
    SheetVersion version = SheetVersion::AsOnScreen;
    bool caption = true;  // the line naming the sheet, its shape and step
    Language language;
};

struct Worksheet {
    // At the radius asked for; empty (no items, no size) when the figure does not fit.
    Sheet sheet;
    bool fits = false;
    // The largest radius at which the figure fits this paper, whole millimetres, at least
    // kMinRadiusMm (a figure alone fits at any).
    int largestRadiusMm = kMaxRadiusMm;
    std::string caption;   // 中心角60°・ステップ300, in the sheet's language
    std::string fileStem;  // korvanto-60deg-step300-answer-bw, in every language
};

// Where the front ends' save dialogs and the command line start: A4 landscape, which holds every
// shape's roll at the default radius, as on screen, in colour, with its caption.
WorksheetOptions FirstSheetChoices();

// A worksheet drawn from the lesson's state, never from a screen: the same state and options
// give the same sheet whatever window, zoom or front end asks.
Worksheet MakeWorksheet(const LessonState& state, const WorksheetOptions& options);

// Says that the figure does not fit and what does, for a front end to show.
std::string DoesNotFitMessage(const Worksheet& worksheet, const WorksheetOptions& options);

// Centimetres as a teacher writes them: 3, 2.5.
std::string Centimetres(int millimetres);

}  // namespace korvanto
