// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "form/FormDescription.h"

namespace korvanto {

// Where the explanation panel goes: beside the picture, to its right, over nothing. The picture
// keeps its size in the lesson's logical pixels when the panel opens or closes (a change of
// that size would return to the initial screen): a window that takes the size it asks for
// grows or shrinks by the panel, and where it cannot (maximised, full screen, the screen's edge,
// a page's fixed viewport) the form and the picture are shown at a smaller zoom to fit.
namespace panel {

// The panel's width at zoom 1, in logical pixels.
inline constexpr int kWidth = 320;

// At `zoom`, in whole logical pixels.
int WidthAt(double zoom);

// The width of the client area that the picture has: all of it, or what the open panel leaves.
int PictureAreaWidth(int clientWidth, double zoom, bool open);

// The zoom, at most `zoom`, at which the form and the open panel fit side by side in a client
// area: `minimumWidth` and `minimumHeight` are the form's layout's at zoom 1.
double ZoomToHold(double zoom, int clientWidth, int clientHeight, int minimumWidth,
                  int minimumHeight);

// The largest zoom, at most `zoom`, at which a picture of `pictureWidth` by `pictureHeight`
// logical pixels, with the panel beside it when `open`, fits in the client area.
double ZoomBeside(double zoom, int pictureWidth, int pictureHeight, int clientWidth,
                  int clientHeight, bool open);

// What a front end knows of its client area when the panel opens or closes.
struct Room {
    int clientWidth = 0;
    int clientHeight = 0;
    // The window takes the size it asks for: neither maximised nor full screen (a page never).
    bool sizesItself = false;
    // The widest client area the screen holds; 0 where it is not known.
    int widestClient = 0;
};

// The client area's width after the change, and the zoom the form, the picture and the panel
// are shown at, for a picture of `pictureWidth` by `pictureHeight` kept as it is; `zoom` is the
// zoom in force for the window.
struct Arrangement {
    int clientWidth = 0;
    double zoom = 1.0;
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};
// Grows the window by the panel as far as the screen lets it, and shrinks the zoom for the rest.
Arrangement Opened(double zoom, int pictureWidth, int pictureHeight, const Room& room);
// Gives back the width the window had before the panel opened, where it is known, else the
// width the picture takes at `zoom`; a window that cannot shrink shows the picture at the largest
// zoom up to `zoom` that it holds.
Arrangement Closed(double zoom, int pictureWidth, int pictureHeight, const Room& room,
                   std::optional<int> widthBeforeOpening);

// The panel's box: from the right edge of the picture as shown (in the client area's logical
// pixels) to the client area's, its whole height.
FormBox PanelBox(double pictureShownWidth, int clientWidth, int clientHeight);

}  // namespace panel

}  // namespace korvanto
