// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/PictureMenuItems.h"

namespace korvanto {

namespace {

using Kind = MenuItem::Kind;
using C = MenuCommand;

// The picture's menu is one fixed table, read three ways: handed out whole as a span, searched for
// the item of a command, and accompanied by a switch that gives each command its name. All the
// results point at static storage, so callers may keep them. An entry given one key leaves the
// second view empty, which means no second key.
constexpr MenuItem Entry(C command, TextId text, std::array<std::string_view, 2> keys,
                         bool checkable = false) {
    return MenuItem{Kind::Command, command, text, keys, checkable};
}
// Separators and the language line have no command of their own; C::Copy and MenuCopy only fill
// the fields, so check kind before using command or text.
constexpr MenuItem kSeparator{Kind::Separator, C::Copy, TextId::MenuCopy, {}, false};

// Keep the size equal to the number of lines: a size too large compiles and appends default items,
// which are Copy commands without keys.
constexpr std::array<MenuItem, 18> kItems{
    Entry(C::Copy, TextId::MenuCopy, {"Ctrl+C"}),
    Entry(C::CopyFigure, TextId::MenuCopyFigure, {"Ctrl+Shift+C"}),
    Entry(C::CopyLink, TextId::MenuCopyLink, {"Ctrl+Shift+L"}),
    Entry(C::Save, TextId::MenuSave, {"Ctrl+S"}),
    Entry(C::Print, TextId::MenuPrint, {"Ctrl+P"}),
    kSeparator,
    Entry(C::FullScreen, TextId::MenuFullScreen, {"F11"}, true),
    kSeparator,
    // Ctrl+= and Ctrl++ are one key on most keyboards, with and without Shift.
    Entry(C::ZoomIn, TextId::MenuZoomIn, {"Ctrl+=", "Ctrl++"}),
    Entry(C::ZoomOut, TextId::MenuZoomOut, {"Ctrl+-"}),
    Entry(C::ZoomReset, TextId::MenuZoomReset, {"Ctrl+0"}),
    kSeparator,
    Entry(C::Explanation, TextId::MenuExplanation, {"F2"}, true),
    Entry(C::GoToStep, TextId::MenuGoToStep, {"Ctrl+G"}),
    kSeparator,
    Entry(C::About, TextId::MenuAbout, {"F1"}),
    kSeparator,
    MenuItem{Kind::Languages, C::Copy, TextId::MenuLanguage, {}, false},
};

}  // namespace

std::span<const MenuItem> PictureMenuItems() {
    return kItems;
}

const MenuItem& MenuItemOf(MenuCommand command) {
    for (const MenuItem& item : kItems) {
        // Without the test of kind, a separator would match Copy as well.
        if (item.kind == Kind::Command && item.command == command) {
            return item;
        }
    }
    return kItems.front();
}

std::string_view MenuCommandName(MenuCommand command) {
    switch (command) {
        case C::Copy:
            return "copy";
        case C::CopyFigure:
            return "copyFigure";
        case C::CopyLink:
            return "copyLink";
        case C::Save:
            return "save";
        case C::Print:
            return "print";
        case C::FullScreen:
            return "fullScreen";
        case C::ZoomIn:
            return "zoomIn";
        case C::ZoomOut:
            return "zoomOut";
        case C::ZoomReset:
            return "zoomReset";
        case C::Explanation:
            return "explanation";
        case C::GoToStep:
            return "goToStep";
        case C::About:
            return "about";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace korvanto
