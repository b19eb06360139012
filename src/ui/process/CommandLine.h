// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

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

// The value the command line gives a Qt option that takes one (-display NAME, --platform NAME),
// the last if it is given more than once.
std::optional<std::string_view> QtOptionValue(int argc, const char* const* argv,
                                              std::string_view name);

// Writes what HandleCommandLine said to the standard output and error, and returns its status;
// or 1 when the output could not be written (a full disk, a closed descriptor), after saying so
// on the standard error.
int WriteCommandLineOutput(const std::string& out, const std::string& err, int status,
                           Language language = Language::Default());

// The largest QT_SCALE_FACTOR taken: beyond it the window alone outgrows any screen.
inline constexpr double kLargestScaleFactor = 10.0;

// QT_SCALE_FACTOR (`value`, null when unset) as the program takes it, before Qt reads it.
struct ScaleFactor {
    // The exit status when the factor is refused (0, negative, not a number, too large: Qt
    // would start and never show a window), said on `err`.
    std::optional<int> status;
    // A factor below 1, which the window applies itself as a zoom: Qt paints no widget at a
    // device pixel ratio below 1, so it must then be given 1 instead.
    double belowOne = 1.0;
};
ScaleFactor CheckScaleFactor(const char* value, std::ostream& err,
                             Language language = Language::Default());

}  // namespace korvanto
