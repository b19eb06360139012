// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

#include "lesson/LessonState.h"
#include "text/Catalogue.h"
#include "ui/process/CommandLine.h"

namespace korvanto {

// Writes the worksheet of `state` that the command line asks for, without a window or a
// display, and says what went wrong on `err` in one line in `language`. Its SVG needs no Qt
// application; its PDF and PNG, whose text Qt sets, are drawn under a QGuiApplication on the
// offscreen platform, which no scale factor or font resolution of the environment reaches, so
// that the same state gives the same bytes wherever it is run. Returns the exit status: 0
// written, 2 for a figure too large for the paper or a target that is no file (a folder, a
// device, a symbolic link, which only the window can ask about), 1 when writing failed (the
// file as it was, or none).
int WriteWorksheet(const WorksheetJob& job, const LessonState& state, std::ostream& err,
                   Language language);

}  // namespace korvanto
