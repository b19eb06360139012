// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/LanguageSetting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "text/LanguageChoice.h"

namespace korvanto {

namespace {

const QString kLanguageKey = QStringLiteral("language");

// Named here, not by the application, so that the command line reads the same place before
// there is one.
QSettings Settings() {
    return QSettings(QStringLiteral("korvanto"), QStringLiteral("korvanto"));
}

std::vector<std::string> SystemUiLanguages() {
    std::vector<std::string> tags;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        tags.push_back(tag.toStdString());
    }
    return tags;
}

}  // namespace

Language StartingLanguage() {
    const std::string chosen = Settings().value(kLanguageKey).toString().toStdString();
    return ChooseLanguage(SystemUiLanguages(), chosen);
}

void KeepLanguage(Language language) {
    Settings().setValue(
        kLanguageKey,
        QString::fromUtf8(language.code().data(), static_cast<qsizetype>(language.code().size())));
}

Language CommandLineLanguage() {
    return ChooseLanguage(SystemUiLanguages(), {}, *Language::OfCode("en"));
}

void SpeakInQtDialogs(Language language) {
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
    if (next->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator = next.release();
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace korvanto
