// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "text/Catalogue.h"

namespace korvanto {

// Why a file could not be written, in the learner's words, from the system's error number.
QString SaveFailureCause(int error, Language language = Language::Default());

// The error number of a folder that cannot take a new file (none when it can): asked of the
// folder itself, since the writer's own report keeps only an English text.
int FolderWriteError(const QString& folder);

// Why a new file could not be made in `folder`, where making it failed with `error`.
QString FolderFailureCause(const QString& folder, int error,
                           Language language = Language::Default());

}  // namespace korvanto
