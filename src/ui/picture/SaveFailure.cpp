// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/SaveFailure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "ui/settings/QtText.h"

namespace korvanto {

namespace {

TextId CauseOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return TextId::CauseNotPermitted;
        case EROFS:
            return TextId::CauseReadOnly;
        case ENOENT:
            return TextId::CauseNoFolder;
        case ENOTDIR:
            return TextId::CauseNotAFolder;
        case EISDIR:
            return TextId::CauseIsAFolder;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // past the file-size limit: for the learner, no more room
            return TextId::CauseNoSpace;
        case ENAMETOOLONG:
            return TextId::CauseNameTooLong;
        case EIO:
            return TextId::CauseDevice;
        default:
            return TextId::CauseUnknown;
    }
}

}  // namespace

QString SaveFailureCause(int error, Language language) {
    const TextId cause = CauseOf(error);
    return cause == TextId::CauseUnknown ? QtText(language, cause).arg(error)
                                         : QtText(language, cause);
}

int FolderWriteError(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        return errno;  // ENOENT, or ENOTDIR for a file on the way
    }
    if (!S_ISDIR(status.st_mode)) {
        return ENOTDIR;
    }
    return ::access(path.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

QString FolderFailureCause(const QString& folder, int error, Language language) {
    if (const int folderError = FolderWriteError(folder); folderError != 0) {
        return SaveFailureCause(folderError, language);
    }
    // The folder is there and its modes let us write, yet a file was refused: /proc, for one,
    // says "no such file" of every new name in it.
    if (error == ENOENT) {
        return QtText(language, TextId::CauseFolderTakesNoFiles);
    }
    return SaveFailureCause(error, language);
}

}  // namespace korvanto
