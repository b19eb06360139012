// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <sstream>

#include "ui/process/CommandLine.h"
#include "ui/process/DisplayFailureGuard.h"
#include "ui/process/FirstPaintReport.h"
#include "ui/settings/LanguageSetting.h"
#include "ui/settings/ZoomSetting.h"
#include "ui/window/Form1.h"
#include "ui/window/JapaneseFonts.h"

int main(int argc, char* argv[]) {
    // Before QApplication: --help and --version must work without a display, and Qt's own
    // options stay in argv for it. The streams are made only when there are arguments: the
    // standard ones cost a third of a megabyte of memory at every start.
    if (argc > 1) {
        std::ostringstream out;
        std::ostringstream err;
        const auto status =
            korvanto::HandleCommandLine(argc, argv, out, err, korvanto::CommandLineLanguage());
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        if (status) {
            return *status;
        }
    }
    // Read before QApplication takes Qt's options out of argv.
    const bool styleChosen = korvanto::ChoosesStyle(argc, argv);
    korvanto::DisplayFailureGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.release();
    QApplication::setApplicationName(QStringLiteral("korvanto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvanto"));
    // Lets Wayland compositors match the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvanto.Korvanto"));
    // The same look on every desktop, unless the command line asks for another.
    if (!styleChosen) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    korvanto::InstallJapaneseFontSubstitutes();

    // On the stack, never deleted on close: play loops may still be unwinding through it.
    korvanto::Form1 form;
    // The presentation zoom the teacher chose last time.
    const korvanto::SettingsFile settings;
    form.SetZoom(korvanto::zoom::Stored(settings));
    form.setZoomHandler([settings](double zoom) { korvanto::zoom::Store(settings, zoom); });
    korvanto::ReportFirstPaint(form);
    form.show();
    return QApplication::exec();
}
