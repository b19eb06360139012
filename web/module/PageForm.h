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

// The form laid out from the start for the page: the zoom in force where `chosenZoom` is chosen
// in a viewport of `width` by `height` CSS pixels, and at that zoom every control's box, the CSS
// font of its caption and the caption itself, as JSON:
//   {"language", "zoom", "minimum": [width, height] at zoom 1,
//    "controls": [{"name", "box": [left, top, width, height], "family", "px", "caption"}, ...]}.
std::string PageLayoutJson(Language language, double chosenZoom, double width, double height);

}  // namespace korvanto
