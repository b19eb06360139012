// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageForm.h"

#include <cstdio>
#include <string_view>

#include "PageJson.h"
#include "PageTextMeasure.h"
#include "form/FormDescription.h"
#include "form/FormLayout.h"
#include "form/PanelPlacement.h"
#include "form/PictureMenuItems.h"
#include "form/Zoom.h"
#include "pixels/TextSize.h"

namespace korvanto {

namespace {

// The explanation's text, as the desktop's.
constexpr double kPanelPoints = 10.5;

// The word the page's script knows the kind by. The switch has no default, so a compiler that
// checks switches can point out a new kind; until it is named here it would give an empty string.
std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::PushButton:
            return "button";
        case ControlKind::ScrollBar:
            return "scrollbar";
        case ControlKind::OptionButton:
            return "option";
        case ControlKind::CheckBox:
            return "check";
        case ControlKind::TextBox:
            return "text";
    }
    return {};
}

// No colour becomes a bare null, not a string, so the script can tell it from a colour.
void AppendColor(std::string& out, const std::optional<Color>& color) {
    if (!color) {
        out += "null";
        return;
    }
    // Room for #, six digits and the closing zero, which is enough while each component is at most
    // 255.
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", color->r, color->g, color->b);
    AppendJsonString(out, css);
}

// Goes through int because a scoped enumeration does not convert to double by itself. An
// enumerator or index of 0 is written as 0 and stays distinct from null.
template <typename T>
void AppendNumberOrNull(std::string& out, const std::optional<T>& value) {
    if (value) {
        AppendJsonNumber(out, static_cast<double>(static_cast<int>(*value)));
    } else {
        out += "null";
    }
}

// `"key":` after a comma where one is due.
void Key(std::string& out, std::string_view key) {
    // The last character written decides: after an opening bracket no comma is due. The text must
    // not be empty, since back() is read at once.
    if (out.back() != '{' && out.back() != '[') out += ',';
    AppendJsonString(out, key);
    out += ':';
}

// Writes the same keys for each control, with null where one has no use for it, so the script
// finds each key present. Captions go out as numbers here; their words, which change with the
// language, are in PageLayoutJson.
void AppendControl(std::string& out, const ControlSpec& control) {
    out += '{';
    Key(out, "name");
    AppendJsonString(out, control.name);
    Key(out, "kind");
    AppendJsonString(out, KindName(control.kind));
    Key(out, "tab");
    AppendJsonNumber(out, control.tabIndex);
    Key(out, "back");
    AppendColor(out, control.back);
    // The text colour follows from the background, so that it stays readable on it; without a
    // background both are null.
    Key(out, "color");
    AppendColor(out,
                control.back ? std::optional<Color>(ReadableTextOn(*control.back)) : std::nullopt);
    Key(out, "shownBy");
    AppendNumberOrNull(out, control.shownBy);
    Key(out, "button");
    AppendNumberOrNull(out, control.button);
    Key(out, "option");
    AppendNumberOrNull(out, control.option);
    Key(out, "trail");
    AppendNumberOrNull(out, control.trail);
    Key(out, "caption");
    AppendNumberOrNull(out, control.caption);
    Key(out, "accessibleName");
    AppendNumberOrNull(out, control.accessibleName);
    Key(out, "bar");
    // A control without a bar gets null for the whole object, not an object of empty ends.
    if (control.bar) {
        out += '{';
        Key(out, "leftEnd");
        AppendJsonNumber(out, control.bar->leftEnd);
        Key(out, "rightEnd");
        AppendJsonNumber(out, control.bar->rightEnd);
        Key(out, "arrowStep");
        AppendJsonNumber(out, control.bar->arrowStep);
        Key(out, "pageStep");
        AppendJsonNumber(out, control.bar->pageStep);
        Key(out, "initial");
        AppendJsonNumber(out, control.bar->initial);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
}

std::string_view ItemKindName(MenuItem::Kind kind) {
    switch (kind) {
        case MenuItem::Kind::Command:
            return "command";
        case MenuItem::Kind::Separator:
            return "separator";
        case MenuItem::Kind::Languages:
            return "languages";
    }
    return {};
}

// The keys depend on the kind: a separator has its kind alone, the languages entry adds a text,
// and a command adds its name, its keys and whether it can be ticked.
void AppendMenuItem(std::string& out, const MenuItem& item) {
    out += '{';
    Key(out, "kind");
    AppendJsonString(out, ItemKindName(item.kind));
    if (item.kind != MenuItem::Kind::Separator) {
        Key(out, "text");
        AppendJsonNumber(out, static_cast<int>(item.text));
    }
    if (item.kind == MenuItem::Kind::Command) {
        Key(out, "command");
        AppendJsonString(out, MenuCommandName(item.command));
        Key(out, "keys");
        out += '[';
        for (const std::string_view key : item.keys) {
            // Empty entries are places without a key: "a" followed by "" is written as ["a"]. The
            // comma looks at the text and not at a counter, so a skipped entry leaves none behind.
            if (key.empty()) continue;
            if (out.back() != '[') out += ',';
            AppendJsonString(out, key);
        }
        out += ']';
        Key(out, "checkable");
        out += item.checkable ? "true" : "false";
    }
    out += '}';
}

}  // namespace

// Writes the part of the form that depends on neither language, zoom nor viewport. Its controls
// have the same names and order as those of PageLayoutJson, which gives them their boxes, fonts
// and captions.
std::string PageFormJson() {
    std::string json = "{";
    Key(json, "controls");
    json += '[';
    for (const ControlSpec& control : ControlSpecs()) {
        // Key puts commas before keys only, so an array's elements bring their own.
        if (json.back() != '[') json += ',';
        AppendControl(json, control);
    }
    json += ']';
    Key(json, "indicator");
    json += '{';
    Key(json, "left");
    AppendJsonNumber(json, kIndicatorLeft);
    Key(json, "size");
    AppendJsonNumber(json, kIndicatorSize);
    Key(json, "gap");
    AppendJsonNumber(json, kIndicatorGap);
    json += '}';
    Key(json, "captionInset");
    AppendJsonNumber(json, kButtonCaptionInset);

    Key(json, "menu");
    json += '[';
    for (const MenuItem& item : PictureMenuItems()) {
        if (json.back() != '[') json += ',';
        AppendMenuItem(json, item);
    }
    json += ']';
    Key(json, "menuKeys");
    json += '{';
    Key(json, "open");
    json += '[';
    for (const std::string_view key : kOpenMenuKeys) {
        if (json.back() != '[') json += ',';
        AppendJsonString(json, key);
    }
    json += ']';
    Key(json, "leaveFullScreen");
    AppendJsonString(json, kLeaveFullScreenKey);
    json += '}';

    Key(json, "zoom");
    json += '{';
    Key(json, "steps");
    json += '[';
    // Each step carries its text as well as its value, so the script need not format a zoom
    // itself.
    for (const double step : zoom::kSteps) {
        if (json.back() != '[') json += ',';
        json += '{';
        Key(json, "value");
        AppendJsonNumber(json, step);
        Key(json, "text");
        AppendJsonString(json, zoom::Format(step));
        json += '}';
    }
    json += ']';
    Key(json, "actual");
    AppendJsonNumber(json, zoom::kActual);
    json += '}';
    return json + '}';
}

// Lays the form out at zoom 1 to learn the least size it needs, finds the zoom in force from that,
// lowers it if the panel or a kept picture calls for it, and then lays out again at the zoom
// found. The JSON is written last, from the final layout and picture.
std::string PageLayoutJson(Language language, double chosenZoom, double width, double height,
                           double ratio, PagePanel panel) {
    const PageTextMeasure measure;
    // The zoom in force holds the layout at 1, as laid out in this language, in the viewport.
    const FormLayout classic = LayOutForm(language, zoom::kActual, measure);
    const double inForce =
        zoom::InForce(chosenZoom, width, height, classic.minimumWidth, classic.minimumHeight);
    // Fractions are dropped, so 829.6 becomes 829 and the panel is placed within the viewport. The
    // zoom in force above is still worked out from the full values.
    const int viewportWidth = static_cast<int>(width);
    const int viewportHeight = static_cast<int>(height);
    // Both sizes must be above zero; a zero in either means there is no picture size to keep.
    const bool kept = panel.keptWidth > 0 && panel.keptHeight > 0;
    // Beside the panel, or where it was, the picture keeps its size and the zoom shrinks to hold
    // it; opened by a new viewport, the form and the panel share it at the zoom that holds both.
    double zoom = inForce;
    // A kept size goes first, whether the panel is open or closed; sharing the viewport applies
    // when the panel is open without one.
    if (kept) {
        zoom = panel::ZoomBeside(inForce, panel.keptWidth, panel.keptHeight, viewportWidth,
                                 viewportHeight, panel.open);
    } else if (panel.open) {
        zoom = panel::ZoomToHold(inForce, viewportWidth, viewportHeight, classic.minimumWidth,
                                 classic.minimumHeight);
    }
    // Takes the zoom as an argument because the rounds below change it and need the picture again
    // for each new value.
    const auto pictureAt = [&](double at) {
        return kept ? zoom::PictureOfSize(panel.keptWidth, panel.keptHeight, ratio, at)
                    : zoom::PictureFor(panel::PictureAreaWidth(viewportWidth, at, panel.open),
                                       viewportHeight, ratio, at);
    };
    zoom::PictureGeometry picture = pictureAt(zoom);
    // At exactly zoom 1 the layout already made is used again.
    FormLayout layout = zoom == zoom::kActual ? classic : LayOutForm(language, zoom, measure);
    // Boxes are rounded up to whole pixels: beside the panel a layout may reach a pixel or two
    // past the picture, where the panel begins.
    for (int round = 0; round < 3 && zoom < inForce; ++round) {
        // The layout's right edge without its margin, since the margin may lie past the picture
        // but the controls may not.
        const double right = layout.minimumWidth - Zoomed(kFormMargin, zoom);
        if (right <= picture.shownWidth + 1e-6) {
            break;
        }
        // Shrinks by the share that is too wide: a right edge of 500 against a picture of 498
        // turns 0.8 into 0.7968. Layout and picture both depend on the zoom, so both are made
        // again before the next comparison.
        zoom *= picture.shownWidth / right;
        layout = LayOutForm(language, zoom, measure);
        picture = pictureAt(zoom);
    }

    std::string json = "{";
    Key(json, "language");
    AppendJsonString(json, language.code());
    Key(json, "zoom");
    AppendJsonNumber(json, layout.zoom);
    Key(json, "inForce");
    // The zoom before the panel or a kept picture lowered it, so the script has both values.
    AppendJsonNumber(json, inForce);
    Key(json, "picture");
    json += '[';
    AppendJsonNumber(json, picture.width);
    json += ',';
    AppendJsonNumber(json, picture.height);
    json += ']';
    Key(json, "panel");
    if (panel.open) {
        // The panel starts from the width at which the picture is shown, after the rounds above
        // have settled it.
        const FormBox box = panel::PanelBox(picture.shownWidth, viewportWidth, viewportHeight);
        json += '{';
        Key(json, "box");
        json += '[';
        for (const int v : {box.left, box.top, box.width, box.height}) {
            if (json.back() != '[') json += ',';
            AppendJsonNumber(json, v);
        }
        json += ']';
        Key(json, "family");
        AppendJsonString(json, CssFontFamily(Face::Gothic, language));
        Key(json, "px");
        // The panel's text size is given for zoom 1, so it is scaled here: at zoom 0.8 it is 8.4
        // points before the change to pixels.
        AppendJsonNumber(json, PointsToPixels(kPanelPoints * layout.zoom));
        json += '}';
    } else {
        json += "null";
    }
    // From the layout at zoom 1, so these numbers do not move when the panel shrinks the form.
    Key(json, "minimum");
    json += '[';
    AppendJsonNumber(json, classic.minimumWidth);
    json += ',';
    AppendJsonNumber(json, classic.minimumHeight);
    json += ']';
    Key(json, "controls");
    json += '[';
    for (const ControlSpec& control : ControlSpecs()) {
        // Found by the control's id, so the layout's own order does not matter; the name written
        // below ties the box to the entry in PageFormJson.
        const PlacedControl& placed = layout[control.id];
        if (json.back() != '[') json += ',';
        json += '{';
        Key(json, "name");
        AppendJsonString(json, control.name);
        Key(json, "box");
        json += '[';
        for (const int v : {placed.box.left, placed.box.top, placed.box.width, placed.box.height}) {
            if (json.back() != '[') json += ',';
            AppendJsonNumber(json, v);
        }
        json += ']';
        Key(json, "family");
        AppendJsonString(json, CssFontFamily(placed.face, language));
        Key(json, "px");
        AppendJsonNumber(json, PointsToPixels(placed.points));
        Key(json, "caption");
        AppendJsonString(json, placed.caption);
        json += '}';
    }
    json += ']';
    return json + '}';
}

}  // namespace korvanto
