// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/DisplayFailureGuard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/Catalogue.h"
#include "ui/settings/LanguageSetting.h"

namespace korvanto {

namespace {

QStringList& HeldMessages() {
    static QStringList messages;
    return messages;
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Only the platform's start-up can fail this early; its own text spans many lines.
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        std::fflush(stderr);
        std::_Exit(1);
    }
    HeldMessages().append(qFormatLogMessage(type, context, message));
}

}  // namespace

const char* NoDisplayMessage() {
    static const std::string line = [] {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const Language language = CommandLineLanguage();
        if (platform.isEmpty() && x11.isEmpty() && wayland.isEmpty()) {
            return std::string(Text(language, TextId::CommandLineNoDisplay));
        }
        std::string asked;
        if (!platform.isEmpty()) {
            asked += "QT_QPA_PLATFORM=" + platform.toStdString() + ", ";
        }
        asked += "DISPLAY=" + (x11.isEmpty() ? std::string("unset") : x11.toStdString());
        if (!wayland.isEmpty()) {
            asked += ", WAYLAND_DISPLAY=" + wayland.toStdString();
        }
        return FillIn(Text(language, TextId::CommandLineDisplayFailed), {asked});
    }();
    return line.c_str();
}

DisplayFailureGuard::DisplayFailureGuard() {
    qInstallMessageHandler(HoldOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    release();
}

void DisplayFailureGuard::release() {
    if (!active_) {
        return;
    }
    active_ = false;
    qInstallMessageHandler(nullptr);
    for (const QString& message : HeldMessages()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    HeldMessages().clear();
}

}  // namespace korvanto
