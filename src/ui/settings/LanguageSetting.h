// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "text/Catalogue.h"
#include "ui/settings/SettingsFile.h"

namespace korvanto {

// The language last chosen in the picture's menu, if the settings hold the code of a language
// the catalogue has.
std::optional<Language> StoredLanguage(const SettingsFile& settings);

// The language the window opens in: the one last chosen in the picture's menu, else the first
// of the system's user interface languages that the catalogue has, else Japanese.
Language StartingLanguage(const SettingsFile& settings = SettingsFile());

// Keeps the learner's choice for the next start.
void KeepLanguage(Language language, const SettingsFile& settings = SettingsFile());

// The language of the command line: the system's, as for the window (the menu's choice is the
// window's own), but English where the system asks for no language the catalogue has: the C
// locale's messages are English, and scripts read them.
Language CommandLineLanguage();

// Qt's own dialogs (files, printing) speak `language` too, where Qt's translations are
// installed.
void SpeakInQtDialogs(Language language);

}  // namespace korvanto
