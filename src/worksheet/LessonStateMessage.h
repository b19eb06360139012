// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "lesson/LessonStateText.h"
#include "text/Catalogue.h"

namespace korvanto {

// Where a lesson state was written, which decides how a message names its items: `shape` in a
// page's address, `--shape` on the command line.
enum class StateTextForm { Address, CommandLine };

// What is wrong with a state that could not be read, for the learner or teacher who wrote it,
// in `language`. Plain text: what it quotes is the error's safe excerpt.
std::string LessonStateMessage(const LessonStateError& error, StateTextForm form,
                               Language language);

}  // namespace korvanto
