// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/SaveTarget.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "ui/picture/SaveFailure.h"
#include "ui/settings/QtText.h"

namespace korvanto {

namespace {

// Where a chain of links ends, followed as QSaveFile follows it.
QString FinalTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

SaveTarget Refusal(const QString& name, int error, Language language) {
    return {SaveTarget::Verdict::Refuse,
            QtText(language, TextId::SaveFailedPlace).arg(name, SaveFailureCause(error, language))};
}

}  // namespace

SaveTarget JudgeSaveTarget(const QString& path, Language language) {
    const QByteArray encoded = QFile::encodeName(path);
    const QString name = QFileInfo(path).fileName();
    struct stat own {};
    if (::lstat(encoded.constData(), &own) != 0) {
        return {};  // nothing there: the folder's own faults show when the file is made
    }
    const bool link = S_ISLNK(own.st_mode);
    struct stat target {};
    if (link && ::stat(encoded.constData(), &target) != 0) {
        if (errno != ENOENT) {
            return Refusal(name, errno, language);  // a loop of links, or one through a file
        }
        return {SaveTarget::Verdict::AskFirst,
                QtText(language, TextId::SaveThroughDanglingLink).arg(name, FinalTarget(path))};
    }
    const mode_t mode = link ? target.st_mode : own.st_mode;
    if (S_ISDIR(mode)) {
        return Refusal(name, EISDIR, language);
    }
    if (!S_ISREG(mode)) {
        return {SaveTarget::Verdict::Refuse,
                QtText(language, TextId::SaveRefusedNotAFile).arg(name)};
    }
    if (link) {
        return {SaveTarget::Verdict::AskFirst,
                QtText(language, TextId::SaveThroughLink).arg(name, FinalTarget(path))};
    }
    return {};
}

}  // namespace korvanto
