// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Catalogue.h"

namespace korvanto {

// The language the window opens in: the one last chosen in the picture's menu, else the first
// of the system's user interface languages that the catalogue has, else Japanese.
Language StartingLanguage();

// Keeps the learner's choice for the next start.
void KeepLanguage(Language language);

// The language of the command line: the system's, as for the window (the menu's choice is the
// window's own), but English where the system asks for no language the catalogue has: the C
// locale's messages are English, and scripts read them.
Language CommandLineLanguage();

// Qt's own dialogs (files, printing) speak `language` too, where Qt's translations are
// installed.
void SpeakInQtDialogs(Language language);

}  // namespace korvanto
