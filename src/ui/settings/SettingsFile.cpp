// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

namespace korvanto {

namespace {

constexpr std::string_view kGeneral = "General";

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The name of the section a line opens, if it opens one.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trimmed(line);
    if (!line.starts_with('[')) {
        return std::nullopt;
    }
    const auto end = line.find(']');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return line.substr(1, end - 1);
}

// Whether a line sets `key`, and to what.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != key) {
        return std::nullopt;
    }
    return Trimmed(line.substr(equals + 1));
}

// Keys before the first section are the general ones, as QSettings reads them.
bool IsSection(std::string_view name, std::string_view section) {
    return name == section || (name.empty() && section == kGeneral);
}

// The file's text when it is a regular file (never a pipe, which would block the start) no
// larger than the bound; empty otherwise.
QByteArray ReadBounded(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > SettingsFile::kMaxBytes) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray text = file.read(SettingsFile::kMaxBytes + 1);
    return text.size() > SettingsFile::kMaxBytes ? QByteArray() : text;
}

}  // namespace

QString SettingsFile::UserPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korvanto/korvanto.conf");
}

std::optional<QByteArray> SettingsFile::value(std::string_view section,
                                              std::string_view key) const {
    const QByteArray text = ReadBounded(path_);
    std::string_view current;
    std::optional<QByteArray> found;
    for (const QByteArray& line : text.split('\n')) {
        if (const auto name = SectionOf(View(line))) {
            current = *name;
        } else if (IsSection(current, section)) {
            if (const auto value = ValueOf(View(line), key)) {
                found = QByteArray(value->data(), static_cast<qsizetype>(value->size()));
            }
        }
    }
    return found;
}

bool SettingsFile::setValue(std::string_view section, std::string_view key,
                            std::string_view text) const {
    const QFileInfo info(path_);
    if (info.exists() && !info.isFile()) {
        return false;  // replacing it would put a file where a device or a folder was
    }
    QList<QByteArray> lines = ReadBounded(path_).split('\n');
    if (lines.size() == 1 && lines.front().isEmpty()) {
        lines.clear();
    }
    const QByteArray setting = QByteArray(key.data(), static_cast<qsizetype>(key.size())) + '=' +
                               QByteArray(text.data(), static_cast<qsizetype>(text.size()));

    // Where the section's lines end, and the line that sets the key there, if any.
    std::string_view current;
    qsizetype sectionEnd = -1;
    qsizetype keyLine = -1;
    QList<qsizetype> repeated;  // later settings of the key, which would win on reading
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionOf(View(lines[i]))) {
            current = *name;
            if (IsSection(current, section)) {
                sectionEnd = i + 1;
            }
            continue;
        }
        if (!IsSection(current, section)) {
            continue;
        }
        if (!Trimmed(View(lines[i])).empty()) {
            sectionEnd = i + 1;
        }
        if (ValueOf(View(lines[i]), key)) {
            if (keyLine < 0) {
                keyLine = i;
            } else {
                repeated.append(i);
            }
        }
    }
    for (qsizetype i = repeated.size() - 1; i >= 0; --i) {
        lines.removeAt(repeated[i]);
        if (sectionEnd > repeated[i]) {
            --sectionEnd;
        }
    }
    const QByteArray header =
        '[' + QByteArray(section.data(), static_cast<qsizetype>(section.size())) + ']';
    if (keyLine >= 0) {
        lines[keyLine] = setting;
    } else if (sectionEnd >= 0) {
        lines.insert(sectionEnd, setting);
    } else if (section == kGeneral) {
        lines = QList<QByteArray>{header, setting, QByteArray()} + lines;
    } else {
        if (!lines.isEmpty() && !Trimmed(View(lines.back())).empty()) {
            lines.append(QByteArray());
        }
        lines.append(header);
        lines.append(setting);
    }
    QByteArray out = lines.join('\n');
    if (!out.endsWith('\n')) {
        out += '\n';
    }

    if (!QDir().mkpath(info.absolutePath())) {
        return false;
    }
    QSaveFile file(path_);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

}  // namespace korvanto
