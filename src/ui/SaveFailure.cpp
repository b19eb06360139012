// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SaveFailure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace korvanto {

QString SaveFailureCause(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("書き込みが許可されていません");
        case EROFS:
            return QStringLiteral("読み取り専用の場所です");
        case ENOENT:
            return QStringLiteral("保存先のフォルダーがありません");
        case ENOTDIR:
            return QStringLiteral("保存先がフォルダーではありません");
        case EISDIR:
            return QStringLiteral("同じ名前のフォルダーがあります");
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // past the file-size limit: for the learner, no more room
            return QStringLiteral("空き容量が足りません");
        case ENAMETOOLONG:
            return QStringLiteral("ファイル名が長すぎます");
        case EIO:
            return QStringLiteral("装置の読み書きに失敗しました");
        default:
            return QStringLiteral("原因のわからないエラーです（番号 %1）").arg(error);
    }
}

int FolderWriteError(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    // stat follows symbolic links, so a link to a folder passes as a folder.
    if (::stat(path.constData(), &status) != 0) {
        return errno;  // ENOENT, or ENOTDIR for a file on the way
    }
    if (!S_ISDIR(status.st_mode)) {
        return ENOTDIR;
    }
    // Creating a file in a folder takes both write and search permission on it.
    return ::access(path.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace korvanto
