// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <utility>

namespace korvanto {

// The file the program keeps its settings in, read and written as plain text. QSettings would
// read the same file, but it deserialises a value written as @Variant(…) on reading any key of
// its section, and on every write any key of the file: a crafted length there makes it
// allocate gigabytes. So the file's lines are read here, and only the two keys the program
// keeps are ever looked at; the rest is copied through unread.
class SettingsFile {
  public:
    // Larger than any file the program writes by far; a larger one is read as empty.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // The user's file, where QSettings("korvanto", "korvanto") keeps its INI text.
    static QString UserPath();

    explicit SettingsFile(QString path = UserPath()) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    // The text of `key` in `[section]` ("General" for the keys outside any section), with
    // the spaces around it taken off; nothing when the file lacks it, cannot be read or is
    // larger than kMaxBytes. The text is as stored: checking it is the reader's job.
    std::optional<QByteArray> value(std::string_view section, std::string_view key) const;

    // Sets `key` in `[section]` to `text` (a plain word or number), keeping the rest of the
    // file as it is, and replaces the file at once; false when it cannot be written.
    bool setValue(std::string_view section, std::string_view key, std::string_view text) const;

  private:
    QString path_;
};

}  // namespace korvanto
