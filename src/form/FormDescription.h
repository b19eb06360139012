// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "form/FormControl.h"
#include "lesson/Button.h"
#include "lesson/Control.h"
#include "scene/Color.h"
#include "scene/TrailSwitches.h"
#include "text/Catalogue.h"

namespace korvanto {

// A rectangle in the window's logical pixels (96 dpi), from its top-left corner, y down.
struct FormBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }  // exclusive
    int bottom() const { return top + height; }
    friend bool operator==(const FormBox&, const FormBox&) = default;
};

// A scroll bar: the value at each end (the left end may hold the larger one), the arrows' and
// the track's steps, and the value it starts at.
struct BarRange {
    int leftEnd = 0;
    int rightEnd = 0;
    int arrowStep = 1;
    int pageStep = 1;
    int initial = 0;
};

// One control of the window as the form describes it, for every front end.
struct ControlSpec {
    FormControl id;
    std::string_view name;  // the classic name: the desktop's object name, the page's element id
    ControlKind kind;
    // At zoom 1. A label's width and height are its caption's; only its corner is placed.
    FormBox box;
    std::optional<TextId> caption;
    Face face;
    double points;
    // Its back colour; none for the platform's own label face colour.
    std::optional<Color> back;
    // Where Tab goes, 0 first.
    int tabIndex;
    // The control whose visibility the lesson's mode sets; none for those always shown (or, for
    // the text boxes, never).
    std::optional<Control> shownBy;
    std::optional<Button> button;
    std::optional<int> option;
    std::optional<TrailBox> trail;
    std::optional<BarRange> bar;
    // A name for those without a caption, read by screen readers.
    std::optional<TextId> accessibleName;
    // Labels: the right edge the caption may not pass (its font shrinks until it fits), and the
    // bottom its box may not pass (the foot of the descenders is given up); 0 for none.
    int rightLimit = 0;
    int bottomLimit = 0;
};

// Every control, in the order of FormControl.
std::span<const ControlSpec> ControlSpecs();
const ControlSpec& SpecOf(FormControl control);
// By the classic name ("Command1"), or none.
const ControlSpec* SpecNamed(std::string_view name);

// The controls in the order Tab visits them: the focusable ones (not labels, not the hidden
// text boxes, which keep their places in the numbering).
std::array<FormControl, kFormControlCount> TabOrder();

// The client area the window opens with, and where it opens on the screen, at zoom 1.
inline constexpr FormBox kInitialClientArea{96, 92, 829, 412};
// What the controls keep from the client area's edges, on every side.
inline constexpr int kFormMargin = 8;

// The families a face asks for, most wanted first, for `language`: the Japanese faces by their
// Windows names and then the faces that stand in for them; other languages the platform's own.
// A front end that has a standard face of its own uses it where the list is empty.
std::span<const std::string_view> FaceFamilies(Face face, Language language);
// Whether `face` is the platform's own in `language` (FaceFamilies gives the platform's list): a
// front end with a standard face of its own then uses that.
bool IsPlatformFace(Face face, Language language);

// The caption's colour on a back colour: black or white, whichever reads better.
Color ReadableTextOn(Color back);
// WCAG 2: the relative luminance, 0 for black to 1 for white, and the ratio of two colours'.
double RelativeLuminance(Color color);
double ContrastRatio(Color a, Color b);

}  // namespace korvanto
