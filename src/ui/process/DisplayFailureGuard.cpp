// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/DisplayFailureGuard.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "text/Catalogue.h"
#include "ui/settings/LanguageSetting.h"

namespace korvanto {

namespace {

// Turns a failed start of Qt's platform into one line on stderr and exit status 1. The constructor
// stores the request and installs HoldOrFail, which queues ordinary messages and, on a fatal one,
// passes request, queue and fatal text to DisplayFailureMessage. release(), which the destructor
// also calls, restores Qt's handler and prints the queue. Request and queue are function-local
// statics because a Qt message handler is a plain function without user data, so guards alive
// together would share them.
QStringList& HeldMessages() {
    static QStringList messages;
    return messages;
}

DisplayRequest& Request() {
    static DisplayRequest request;
    return request;
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Only the platform's start-up can fail this early; its own text spans many lines.
        const std::string line = DisplayFailureMessage(Request(), HeldMessages(), message);
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // Ends the process before Qt can abort on return from the handler. _Exit runs no
        // destructors, so the held messages are not printed by release(), and it need not flush
        // stdio, hence the fflush above.
        std::_Exit(1);
    }
    HeldMessages().append(qFormatLogMessage(type, context, message));
}

// A name from outside, as a message shows it: on one line, of a bounded length.
std::string Shown(const QString& name) {
    constexpr qsizetype kLongest = 64;
    // Counted in UTF-16 units: a name of 70 gives its first 64 and an ellipsis, one of exactly 64
    // stays whole.
    QString shown = name.left(kLongest);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return (name.size() > kLongest ? shown + QStringLiteral("…") : shown).toStdString();
}

}  // namespace

std::string DisplayFailureMessage(const DisplayRequest& request, const QStringList& held,
                                  const QString& fatal) {
    const Language language = CommandLineLanguage();
    static const QRegularExpression unknown(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    for (const QString& message : held) {
        if (const QRegularExpressionMatch m = unknown.match(message); m.hasMatch()) {
            // The unknown name comes from a held message, the list from the fatal text. The lazy
            // capture leaves out the closing full stop: "are: offscreen, xcb." gives "offscreen,
            // xcb".
            static const QRegularExpression available(
                QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
            const QRegularExpressionMatch list = available.match(fatal);
            return FillIn(
                Text(language, TextId::CommandLineUnknownPlatform),
                {Shown(m.captured(1)), list.hasMatch() ? list.captured(1).toStdString() : "?"});
        }
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // qgetenv gives an empty array for an unset variable and an empty one alike, so DISPLAY set to
    // nothing counts as no display.
    if (!request.platform && !request.display && platform.isEmpty() && x11.isEmpty() &&
        wayland.isEmpty()) {
        return std::string(Text(language, TextId::CommandLineNoDisplay));
    }
    // What the command line names wins over the environment, as it does for Qt.
    std::string asked;
    // The trailing comma is safe to add here, as the display part below always follows: -platform
    // xcb with DISPLAY=:1 gives "-platform xcb, DISPLAY=:1".
    if (request.platform) {
        asked += "-platform " + Shown(QString::fromStdString(*request.platform)) + ", ";
    } else if (!platform.isEmpty()) {
        asked += "QT_QPA_PLATFORM=" + Shown(QString::fromLocal8Bit(platform)) + ", ";
    }
    if (request.display) {
        asked += "-display " + Shown(QString::fromStdString(*request.display));
    } else {
        asked += "DISPLAY=" +
                 (x11.isEmpty() ? std::string("unset") : Shown(QString::fromLocal8Bit(x11)));
    }
    if (!wayland.isEmpty()) {
        asked += ", WAYLAND_DISPLAY=" + Shown(QString::fromLocal8Bit(wayland));
    }
    return FillIn(Text(language, TextId::CommandLineDisplayFailed), {asked});
}

DisplayFailureGuard::DisplayFailureGuard(DisplayRequest request) {
    // Stored before the handler goes in, which reads it on a fatal message.
    Request() = std::move(request);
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
    // Handed back before the loop, so that no message is appended to the list while it is being
    // walked. A null handler means Qt's default one, not one installed before the guard.
    qInstallMessageHandler(nullptr);
    for (const QString& message : HeldMessages()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    HeldMessages().clear();
}

}  // namespace korvanto
