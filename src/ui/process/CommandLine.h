// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "lesson/LessonState.h"
#include "text/Catalogue.h"
#include "ui/picture/PictureExport.h"
#include "worksheet/Worksheet.h"

namespace korvanto {

// A worksheet to write instead of opening the window (--worksheet FILE).
struct WorksheetJob {
    std::string path;
    PictureExport::Format format = PictureExport::Format::Svg;  // by the name's suffix
    WorksheetOptions options;  // in the sheet's language (--language, else the messages')
};

// What the command line asks for.
struct CommandLineRequest {
    // The exit status when the program ends here (--help, --version, a refusal).
    std::optional<int> status;
    // The lesson to open the window in, or to draw the worksheet of (--shape, --step,
    // --trails); none: the initial screen.
    std::optional<LessonState> state;
    std::optional<WorksheetJob> worksheet;
};

// Reads the command line before any display is touched: --help and --version, a lesson's
// state, a worksheet and its options, and Qt's own options (-platform, -style, -reverse, ...),
// which are left in place for QApplication. What it refuses, or a bad value, it says on `err`
// in one line in `language`, with the status 2; --help and --version write to `out`.
CommandLineRequest ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err, Language language = Language::Default());

// The exit status when the program should end here, nothing when it should go on.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Language language = Language::Default());

// The command line that opens the window in `state`: korvanto --shape 60 --step 300 --trails O,A
// (no quoting needed: the values are digits, letters and commas).
std::string StateCommandLine(const LessonState& state);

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
