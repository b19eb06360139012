// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/LanguageSetting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "text/LanguageChoice.h"
#include "ui/settings/SettingsFile.h"

namespace korvanto {

namespace {

// Chooses the program's language from the settings file and the system's list, and leaves the
// order of preference to ChooseLanguage. StartingLanguage passes it both sources,
// CommandLineLanguage only the system's with a fallback of its own. KeepLanguage writes under the
// section and key StoredLanguage reads. SpeakInQtDialogs stands apart and swaps the application's
// Qt translator.
constexpr std::string_view kSection = "General";
constexpr std::string_view kKey = "language";

std::vector<std::string> SystemUiLanguages() {
    std::vector<std::string> tags;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        tags.push_back(tag.toStdString());
    }
    return tags;
}

}  // namespace

std::optional<Language> StoredLanguage(const SettingsFile& settings) {
    const std::optional<QByteArray> code = settings.value(kSection, kKey);
    if (!code) {
        return std::nullopt;
    }
    // Only a code the catalogue has counts: anything else is as if nothing had been chosen.
    return Language::OfCode(std::string_view(code->constData(), code->size()));
}

Language StartingLanguage(const SettingsFile& settings) {
    const std::optional<Language> stored = StoredLanguage(settings);
    return ChooseLanguage(SystemUiLanguages(), stored ? stored->code() : std::string_view());
}

void KeepLanguage(Language language, const SettingsFile& settings) {
    settings.setValue(kSection, kKey, language.code());
}

Language CommandLineLanguage() {
    // The dereference relies on the catalogue holding "en".
    return ChooseLanguage(SystemUiLanguages(), {}, *Language::OfCode("en"));
}

void SpeakInQtDialogs(Language language) {
    // Kept between calls so that the previous translator can be removed and deleted before another
    // is installed.
    static QTranslator* translator = nullptr;
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    auto next = std::make_unique<QTranslator>();
    const QString name =
        QStringLiteral("qtbase_") +
        QString::fromUtf8(language.code().data(), static_cast<qsizetype>(language.code().size()));
    // When loading fails, `next` frees the new translator and none stays installed, so the dialogs
    // fall back to Qt's built-in English rather than the previous language.
    if (next->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator = next.release();
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace korvanto
