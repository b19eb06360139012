// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/settings/SettingsFile.h"

namespace korvanto::zoom {

// The presentation zoom kept between starts: one of the zoom's steps, else 1.
double Stored(const SettingsFile& settings = SettingsFile());
// Keeps `zoom`, written as the shortest decimal that reads back as it.
void Store(const SettingsFile& settings, double zoom);

}  // namespace korvanto::zoom
