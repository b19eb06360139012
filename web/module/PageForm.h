// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "text/Catalogue.h"

namespace korvanto {

// The form as the page's script reads it, as JSON (page/form.js, page/picture.js, page/zoom.js
// read it once, when the module has started):
//   "controls": every control of the form in the form's order: its name (the element's id), kind,
//     tab index, back and text colours, the lesson's control that shows it, its button, option
//     or trail box, its bar's range, its caption's and its accessible name's text ids
//     (numbers of TextId);
//   "indicator", "captionInset": what a caption keeps from its box's edges at zoom 1;
//   "menu": the picture's menu, top to bottom, with its keys; "menuKeys": the keys without an
//     entry;
//   "zoom": the zoom's steps, each with the text it is kept as, and 100 %.
std::string PageFormJson();

// Where the explanation stands when the page lays itself out: open or not, and the picture's
// size in the lesson's pixels where the opening or closing keeps it (0 by 0: none kept, the
// picture takes the viewport as a resize gives it).
struct PagePanel {
    bool open = false;
    int keptWidth = 0;
    int keptHeight = 0;
};

// The form laid out from the start for the page: the zoom in force where `chosenZoom` is chosen
// in a viewport of `width` by `height` CSS pixels at `ratio` device pixels a CSS pixel, the zoom
// the form and the picture are shown at beside the explanation (the page's viewport never grows
// for it), and at that zoom every control's box, the CSS font of its caption and the caption
// itself, the picture's size and the explanation's box, as JSON:
//   {"language", "zoom", "inForce", "minimum": [width, height] at zoom 1,
//    "picture": [width, height] in the lesson's pixels,
//    "panel": null or {"box": [left, top, width, height], "family", "px"},
//    "controls": [{"name", "box": [left, top, width, height], "family", "px", "caption"}, ...]}.
std::string PageLayoutJson(Language language, double chosenZoom, double width, double height,
                           double ratio = 1.0, PagePanel panel = {});

}  // namespace korvanto
