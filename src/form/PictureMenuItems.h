// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/Catalogue.h"

namespace korvanto {

// What the picture's menu and its keys do.
enum class MenuCommand : std::uint8_t {
    Copy,
    CopyFigure,  // the worksheet's figure alone, as the save dialog's choices draw it
    CopyLink,    // what opens the lesson where it stands: the page's address, the command line
    Save,
    Print,
    FullScreen,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Explanation,  // the panel beside the picture
    GoToStep,
    About,  // the last
};

inline constexpr std::size_t kMenuCommandCount = static_cast<std::size_t>(MenuCommand::About) + 1;

// One line of the picture's menu: a command with its text and keys, a separator, or the choice
// of language (a submenu on the desktop, a titled group on the page), each language named in
// its own.
struct MenuItem {
    enum class Kind : std::uint8_t { Command, Separator, Languages };
    Kind kind = Kind::Command;
    MenuCommand command = MenuCommand::Copy;
    TextId text = TextId::MenuCopy;
    // In the portable form "Ctrl+C", "F11": the first is the one the menu shows. Ctrl stands
    // for Command on a Mac.
    std::array<std::string_view, 2> keys{};
    // Shown ticked while its state holds (full screen, the explanation open).
    bool checkable = false;
};

// The menu, top to bottom.
std::span<const MenuItem> PictureMenuItems();

// The item of a command.
const MenuItem& MenuItemOf(MenuCommand command);

// The menu's name for a command ("copy", "fullScreen"), by which the page names its handlers.
std::string_view MenuCommandName(MenuCommand command);

// Keys that have no entry of their own: Esc leaves full screen (only while it is on), and the
// menu key and Shift+F10 open the menu from the keyboard.
inline constexpr std::string_view kLeaveFullScreenKey = "Esc";
inline constexpr std::array<std::string_view, 2> kOpenMenuKeys{"Menu", "Shift+F10"};

}  // namespace korvanto
