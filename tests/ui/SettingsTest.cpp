// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "support/CaseName.h"
#include "ui/settings/LanguageSetting.h"
#include "ui/settings/SettingsFile.h"
#include "ui/settings/ZoomSetting.h"

namespace korvanto {
namespace {

// A QVariantList said to hold 4,294,967,295 values: QSettings reserves room for them, 128 GB,
// before it finds there are none (AddressSanitizer ends the process there).
constexpr const char* kHugeVariant = R"(@Variant(\0\0\0\t\xff\xff\xff\xff))";
// The string "en" as QSettings serialises it: were it read as QSettings reads it, the window
// would open in English.
constexpr const char* kEnglishVariant = R"(@Variant(\0\0\0\n\0\0\0\x4\0\x65\0n))";

// What Plant puts at the settings path. Text is a regular file holding the case's text; for Fifo
// and Folder that text is not used, as the path itself becomes a named pipe or a directory.
enum class Kind { Text, Fifo, Folder };

struct StoredCase {
    const char* name;
    std::string text;
    std::optional<const char*> language;  // nothing: none kept, the system's applies
    // What zoom::Stored must return. 1.0 is also the answer when nothing usable is kept, so a
    // refused value shows up here as 1.0.
    double zoom;
    Kind kind = Kind::Text;

    friend void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }
};

// Builds a file with both sections. An empty argument still leaves its header and a blank line:
// Section("", "zoom=3") gives "[General]\n\n\n[presentation]\nzoom=3\n". An argument may hold
// several lines, or a NUL byte, since the parts are joined as std::string.
std::string Section(const std::string& general, const std::string& presentation) {
    return "[General]\n" + general + "\n\n[presentation]\n" + presentation + "\n";
}

class StoredValuesTest : public ::testing::TestWithParam<StoredCase> {
  protected:
    QTemporaryDir folder;
    // Initialised from `folder`, so it has to be declared after it. The korvanto subfolder does
    // not exist until Plant or a first store makes it.
    QString path = folder.filePath(QStringLiteral("korvanto/korvanto.conf"));

    // Replaces the text of a file already at the path, so a test may plant Text again. A failed
    // ASSERT in here leaves only this function, and the test body goes on.
    void Plant(const StoredCase& c) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("korvanto"))));
        switch (c.kind) {
            case Kind::Text: {
                // The block closes the file before Plant returns, so its bytes are out of QFile's
                // buffer by the time the settings are read.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // The size is passed explicitly because one case has a NUL inside its text;
                // writing up to the terminator would cut it short.
                ASSERT_EQ(file.write(c.text.data(), static_cast<qint64>(c.text.size())),
                          static_cast<qint64>(c.text.size()));
                break;
            }
            case Kind::Fifo:
                // Nobody writes to this pipe, so a plain blocking open for reading would wait
                // forever: the case checks that the settings are given up on without a hang.
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                break;
            case Kind::Folder:
                ASSERT_TRUE(QDir().mkpath(path));
                break;
        }
    }
};

TEST_P(StoredValuesTest, OnlyAKnownLanguageAndAZoomStepAreTaken) {
    const StoredCase& c = GetParam();
    Plant(c);
    const SettingsFile settings(path);
    const std::optional<Language> language = StoredLanguage(settings);
    if (c.language) {
        ASSERT_TRUE(language.has_value());
        EXPECT_EQ(language->code(), *c.language);
        EXPECT_EQ(StartingLanguage(settings), *language);
    } else {
        // The streamed text is evaluated only when the expectation fails, which is just when
        // `language` holds a value to dereference.
        EXPECT_FALSE(language.has_value()) << language->code();
        // The system's language differs between machines, so the expected value is taken from a
        // settings file that does not exist.
        const QTemporaryDir empty;
        EXPECT_EQ(StartingLanguage(settings),
                  StartingLanguage(SettingsFile(empty.filePath(QStringLiteral("none.conf")))))
            << "the system's language";
    }
    // Exact comparison works because the expected zooms, such as 0.75 and 2.5, have exact binary
    // representations.
    EXPECT_EQ(zoom::Stored(settings), c.zoom);
}

// Some cases pair a bad value with a good one to show how far a refusal reaches. The two-megabyte
// language (2 << 20 = 2,097,152 bytes) also loses the valid zoom=1.5 in the same file, whereas a
// crafted variant under another key leaves language=en and zoom=2 in force. The length 13 in the
// NUL case is 11 characters of "language=en", the NUL and the x.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredValuesTest,
    ::testing::Values(
        StoredCase{"nothing kept", "", std::nullopt, 1.0},
        StoredCase{"as QSettings writes them", Section("language=en", "zoom=1.5"), "en", 1.5},
        StoredCase{"every step", Section("language=ja", "zoom=0.75"), "ja", 0.75},
        StoredCase{"a whole number", Section("", "zoom=3"), std::nullopt, 3.0},
        StoredCase{"spaces around", Section("language = en\r", "zoom =  2.5 "), "en", 2.5},
        StoredCase{"outside any section", "language=en\n", "en", 1.0},
        StoredCase{"the last one counts", Section("language=ja\nlanguage=en", ""), "en", 1.0},
        StoredCase{"in another section", "[other]\nlanguage=en\nzoom=2\n", std::nullopt, 1.0},
        StoredCase{"a language of two megabytes",
                   Section("language=" + std::string(2 << 20, 'e'), "zoom=1.5"), std::nullopt, 1.0},
        StoredCase{"a long zoom", Section("", "zoom=1." + std::string(100, '0')), std::nullopt,
                   1.0},
        StoredCase{"markup", Section("language=<script>alert(1)</script>", ""), std::nullopt, 1.0},
        StoredCase{"a tag, not a code", Section("language=en-US", ""), std::nullopt, 1.0},
        StoredCase{"a language with a NUL", Section(std::string("language=en\0x", 13), ""),
                   std::nullopt, 1.0},
        StoredCase{"not a number", Section("", "zoom=NaN"), std::nullopt, 1.0},
        StoredCase{"infinite", Section("", "zoom=inf"), std::nullopt, 1.0},
        StoredCase{"a huge zoom", Section("", "zoom=1e308"), std::nullopt, 1.0},
        StoredCase{"past the largest step", Section("", "zoom=12"), std::nullopt, 1.0},
        StoredCase{"below the smallest step", Section("", "zoom=0.1"), std::nullopt, 1.0},
        StoredCase{"negative", Section("", "zoom=-1.5"), std::nullopt, 1.0},
        StoredCase{"between steps", Section("", "zoom=1.3"), std::nullopt, 1.0},
        StoredCase{"a comma", Section("", "zoom=1,5"), std::nullopt, 1.0},
        StoredCase{
            "a crafted variant with a huge length",
            Section(std::string("language=") + kHugeVariant, std::string("zoom=") + kHugeVariant),
            std::nullopt, 1.0},
        StoredCase{"a crafted variant quoted",
                   Section(std::string("language=\"") + kHugeVariant + "\"",
                           std::string("zoom=\"") + kHugeVariant + "\""),
                   std::nullopt, 1.0},
        StoredCase{"a variant holding a known code",
                   Section(std::string("language=") + kEnglishVariant, ""), std::nullopt, 1.0},
        StoredCase{"a crafted variant beside",
                   Section(std::string("language=en\nother=") + kHugeVariant,
                           std::string("zoom=2\nother=") + kHugeVariant),
                   "en", 2.0},
        StoredCase{"a pipe", "", std::nullopt, 1.0, Kind::Fifo},
        StoredCase{"a folder", "", std::nullopt, 1.0, Kind::Folder}),
    testing::ByCaseName());

// The variant holding "en" is a real one: QSettings reads it as English.
TEST_F(StoredValuesTest, TheVariantOfAKnownCodeIsWhatQSettingsWouldRead) {
    // Run by TEST_F, so there is no parameter and GetParam must not be called; Plant is given a
    // case made on the spot. Without this check, a malformed constant would let the parameterised
    // case pass for the wrong reason.
    Plant({"", Section(std::string("language=") + kEnglishVariant, ""), std::nullopt, 1.0});
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("language")),
              QStringLiteral("en"));
}

// A file that cannot be opened reads as empty, so comparing with non-empty text also fails when
// the file is missing.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(StoredValuesTest, KeepingWritesWhatQSettingsReadsAndLeavesTheRestUnread) {
    const SettingsFile settings(path);
    // Nothing is planted first: this store has to create the subfolder as well as the file, and
    // the next one has to keep what this one wrote.
    KeepLanguage(*Language::OfCode("en"), settings);
    zoom::Store(settings, 1.5);
    EXPECT_EQ(ReadAll(path), "[General]\nlanguage=en\n\n[presentation]\nzoom=1.5\n");
    // Opened after both stores, to read the finished file. It sets nothing, so it has nothing to
    // write back over the text planted below.
    QSettings qt(path, QSettings::IniFormat);
    EXPECT_EQ(qt.value(QStringLiteral("language")), QStringLiteral("en"));
    EXPECT_EQ(qt.value(QStringLiteral("presentation/zoom")).toDouble(), 1.5);

    // Written again over crafted values: those stay as they were, the keys change in place.
    const std::string crafted = std::string("[General]\nother=") + kHugeVariant +
                                "\nlanguage=" + kHugeVariant +
                                "\nlanguage=ja\n\n[presentation]\nzoom=" + kHugeVariant +
                                "\n\n[more]\nkey=" + kHugeVariant + "\n";
    // Planted after `settings` was constructed, so the stores below must work from the file as it
    // is now. Its two language lines, the variant and ja, have to come out as a single
    // language=en.
    Plant({"", crafted, std::nullopt, 1.0});
    KeepLanguage(*Language::OfCode("en"), settings);
    zoom::Store(settings, 0.75);
    EXPECT_EQ(ReadAll(path), QByteArray::fromStdString(
                                 std::string("[General]\nother=") + kHugeVariant +
                                 "\nlanguage=en\n\n[presentation]\nzoom=0.75\n\n[more]\nkey=" +
                                 kHugeVariant + "\n"));
    EXPECT_EQ(StoredLanguage(settings), Language::OfCode("en"));
    EXPECT_EQ(zoom::Stored(settings), 0.75);
}

TEST_F(StoredValuesTest, KeepingReplacesAFileTooLargeToReadAndNeverAFolder) {
    // The value alone is kMaxBytes long, and the headers, key and line breaks add 37 bytes, which
    // puts the file over the limit.
    Plant({"", Section("language=" + std::string(SettingsFile::kMaxBytes, 'e'), ""), std::nullopt,
           1.0});
    const SettingsFile settings(path);
    KeepLanguage(*Language::OfCode("en"), settings);
    // Nothing of the old file is carried over, not even its empty [presentation] section.
    EXPECT_EQ(ReadAll(path), "[General]\nlanguage=en\n");

    // Here the settings path is an existing directory: the store has to report failure by
    // returning false and leave the directory standing.
    const SettingsFile folderFile(folder.path());
    EXPECT_FALSE(folderFile.setValue("General", "language", "en"));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

}  // namespace
}  // namespace korvanto
