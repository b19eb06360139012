// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "text/Catalogue.h"

namespace korvanto {

// What a save to a path would do, judged before anything is written. A save writes a new file
// beside the target and renames it over the target: over a device, a pipe or a socket that
// would put a file in its place, and through a symbolic link it writes wherever the link points,
// which may be outside the folder the learner chose.
struct SaveTarget {
    enum class Verdict {
        Write,     // nothing there yet, or a regular file (the file dialog asked to replace it)
        AskFirst,  // a symbolic link to a regular file, or to nothing: `message` asks
        Refuse,    // a folder, a device, a pipe, a socket, or a link to one: `message` says so
    };
    Verdict verdict = Verdict::Write;
    QString message;  // in the window's language
};

SaveTarget JudgeSaveTarget(const QString& path, Language language = Language::Default());

}  // namespace korvanto
