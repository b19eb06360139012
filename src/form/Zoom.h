// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace korvanto {

// The presentation zoom: the whole window scaled for a projector or a whiteboard, as if the
// screen's pixel ratio changed. 1 is the classic layout.
namespace zoom {

// The steps of 拡大 and 縮小.
inline constexpr double kSteps[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
inline constexpr double kSmallest = 0.75;
inline constexpr double kLargest = 3.0;
inline constexpr double kActual = 1.0;

// The next step up or down from `zoom` (which need not be a step), within the range.
double Larger(double zoom);
double Smaller(double zoom);
// Within the range; anything that is not a number is 1.
double Clamped(double zoom);

// A kept zoom read back: one of the steps written as the program writes them, or nothing.
std::optional<double> Parse(std::string_view text);
// The text a zoom is kept as ("1.5").
std::string_view Format(double step);

// The zoom in force: the one chosen, or less where `availableWidth` by `availableHeight` (the
// screen's or the viewport's logical pixels) cannot hold the controls at it. `minimumWidth`
// and `minimumHeight` are the layout's at zoom 1; the window is never zoomed below what it
// takes to hold them, but a small screen may zoom out below the smallest step to fit.
double InForce(double chosen, double availableWidth, double availableHeight, int minimumWidth,
               int minimumHeight);

// The picture a client area holds at a zoom: its size in the lesson's logical pixels, and the
// device pixels per logical one. The picture is held at the screen's device pixels (the ratio
// times the zoom), except that a surface that cannot draw below `leastRatio` device pixels a
// logical pixel draws at that and is shown scaled down.
struct PictureGeometry {
    int width = 0;
    int height = 0;
    double ratio = 1.0;
    // What it is shown at, in the client area's logical pixels: exactly its device pixels
    // divided by the screen's ratio, which differs from the client area by less than a pixel.
    double shownWidth = 0.0;
    double shownHeight = 0.0;
};
PictureGeometry PictureFor(int clientWidth, int clientHeight, double screenRatio, double zoom,
                           double leastRatio = 0.0);
// A picture of a size already fixed (one kept beside the explanation panel) at a zoom.
PictureGeometry PictureOfSize(int width, int height, double screenRatio, double zoom,
                              double leastRatio = 0.0);

// The size a window that the window manager leaves at its own size takes at `zoom`: the classic
// client area times the zoom, within the available area.
struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize WindowSizeFor(double zoom, int availableWidth, int availableHeight);

}  // namespace zoom

}  // namespace korvanto
