// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>

#include "text/Catalogue.h"

namespace korvanto {

// Handles --help and --version and refuses what neither they nor Qt's own options (-platform,
// -style, -reverse, ...) are, before any display is touched, in `language`; Qt's options are
// left in place for QApplication. Returns the exit status when the program should end here,
// nothing when it should go on and open its window.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Language language = Language::Default());

// Whether the command line chooses Qt's style (-style NAME or -style=NAME).
bool ChoosesStyle(int argc, const char* const* argv);

}  // namespace korvanto
