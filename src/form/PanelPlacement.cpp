// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/PanelPlacement.h"

#include <algorithm>
#include <cmath>

#include "form/FormLayout.h"

namespace korvanto::panel {

namespace {

// A hair over a whole pixel from the zoom's multiplication is no pixel more.
int PixelsUp(double length) {
    return static_cast<int>(std::ceil(length - 1e-6));
}

// Tests the widths as they are shown, picture and panel each in whole pixels, since their rounded
// sum can exceed the client area when the exact sum does not.
bool Fits(double zoom, int pictureWidth, int pictureHeight, int clientWidth, int clientHeight,
          bool open) {
    const int width = PixelsUp(pictureWidth * zoom) + (open ? WidthAt(zoom) : 0);
    return width <= clientWidth && pictureHeight * zoom <= clientHeight + 1e-6;
}

}  // namespace

int WidthAt(double zoom) {
    return Zoomed(kWidth, zoom);
}

int PictureAreaWidth(int clientWidth, double zoom, bool open) {
    // A client area narrower than the panel leaves the picture 0, not a negative width.
    return std::max(0, clientWidth - (open ? WidthAt(zoom) : 0));
}

double ZoomToHold(double zoom, int clientWidth, int clientHeight, int minimumWidth,
                  int minimumHeight) {
    // Without a usable size there is nothing to fit, and the divisions below need positive
    // minimums.
    if (clientWidth <= 0 || clientHeight <= 0 || minimumWidth <= 0 || minimumHeight <= 0) {
        return zoom;
    }
    // The panel always counts here: a form of 829 by 412 in a client area of 1149 by 412 gives
    // 1149 / (829 + 320) = 1, even if 1.25 was asked for.
    return std::min({zoom, static_cast<double>(clientWidth) / (minimumWidth + kWidth),
                     static_cast<double>(clientHeight) / minimumHeight});
}

double ZoomBeside(double zoom, int pictureWidth, int pictureHeight, int clientWidth,
                  int clientHeight, bool open) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || clientWidth <= 0 || clientHeight <= 0) {
        return zoom;
    }
    const int beside = pictureWidth + (open ? kWidth : 0);
    double fitted = std::min({zoom, static_cast<double>(clientWidth) / beside,
                              static_cast<double>(clientHeight) / pictureHeight});
    // The panel's width and the picture's edge are whole pixels: half a pixel less at a time
    // until both fit.
    for (int round = 0;
         round < 16 && !Fits(fitted, pictureWidth, pictureHeight, clientWidth, clientHeight, open);
         ++round) {
        // A picture 800 wide beside the panel in a client area of 1000 starts at 1000 / 1120,
        // where 715 + 286 is one pixel too many; one round later 714 + 286 fits. Sixteen rounds
        // give up at most 8 pixels of width.
        fitted -= 0.5 / beside;
    }
    return fitted;
}

Arrangement Opened(double zoom, int pictureWidth, int pictureHeight, const Room& room) {
    Arrangement arrangement{room.clientWidth, zoom};
    if (room.sizesItself) {
        int wanted = room.clientWidth + WidthAt(zoom);
        if (room.widestClient > 0) {
            // The inner maximum keeps a window already wider than the limit from being narrowed by
            // opening the panel.
            wanted = std::min(wanted, std::max(room.clientWidth, room.widestClient));
        }
        arrangement.clientWidth = wanted;
    }
    // Takes up whatever the window could not grow. A client area of 829 limited to 1000, with a
    // picture 829 wide at zoom 1, ends near 1000 / 1149, about 0.87.
    arrangement.zoom = ZoomBeside(zoom, pictureWidth, pictureHeight, arrangement.clientWidth,
                                  room.clientHeight, true);
    return arrangement;
}

Arrangement Closed(double zoom, int pictureWidth, int pictureHeight, const Room& room,
                   std::optional<int> widthBeforeOpening) {
    Arrangement arrangement{room.clientWidth, zoom};
    if (room.sizesItself) {
        // The remembered width is preferred because the window may have been wider than its
        // picture.
        int wanted = widthBeforeOpening ? *widthBeforeOpening : PixelsUp(pictureWidth * zoom);
        if (room.widestClient > 0) {
            wanted = std::min(wanted, room.widestClient);
        }
        // Closing never widens the window.
        arrangement.clientWidth = std::min(wanted, room.clientWidth);
    }
    // Uses the width just chosen, so a remembered width too small for the picture lowers the zoom.
    arrangement.zoom = ZoomBeside(zoom, pictureWidth, pictureHeight, arrangement.clientWidth,
                                  room.clientHeight, false);
    return arrangement;
}

FormBox PanelBox(double pictureShownWidth, int clientWidth, int clientHeight) {
    // Rounds up as Fits does, so a zoom that passed there leaves the panel its full width. The
    // minimum keeps the panel's width from going below 0 when the picture is wider than the client
    // area.
    const int left = std::min(clientWidth, PixelsUp(pictureShownWidth));
    return {left, 0, clientWidth - left, clientHeight};
}

}  // namespace korvanto::panel
