// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "recording/PictureLog.h"
#include "scene/DrawingSurface.h"

namespace korvanto {

// The window's picture as it goes onto a worksheet: only what is drawn (the figures, their
// trails and labels, the ground line with a strip of the ground under them), with a margin of
// white, and optionally a caption line under it. In logical pixels of the window, so that pen
// widths and labels keep their size against the figure; a front end renders it at any device
// ratio, or replays it onto a vector device.
struct WorksheetLayout {
    // The world the picture shows: its top-left and bottom-right corners.
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    // Where the picture's top-left corner lies in the window, and its size: logical pixels.
    int pixelLeft = 0;
    int pixelTop = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int captionHeight = 0;  // below the picture; 0 without a caption
    std::string caption;

    int width() const { return pictureWidth; }
    int height() const { return pictureHeight + captionHeight; }
};

// The caption's face and size.
inline constexpr const char* kCaptionFontName = "メイリオ";
inline constexpr float kCaptionPoints = 14.0f;

// Where the drawing lies in the log's picture. An empty caption leaves the caption line out;
// a caption wider than the drawing widens the picture to fit it.
WorksheetLayout LayOutWorksheet(const PictureLog& log, const std::string& caption);

// Draws the worksheet onto `target`, whose client area is layout.width() by layout.height()
// logical pixels.
void DrawWorksheet(const PictureLog& log, const WorksheetLayout& layout, DrawingSurface& target);

}  // namespace korvanto
