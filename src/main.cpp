// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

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
        const korvanto::Language language = korvanto::CommandLineLanguage();
        const auto status = korvanto::HandleCommandLine(argc, argv, out, err, language);
        if (status) {
            return korvanto::WriteCommandLineOutput(out.str(), err.str(), *status, language);
        }
    }
    // Qt takes its scale factor as it starts, and paints no widget below 1.
    double screenScale = 1.0;
    if (const char* factor = std::getenv("QT_SCALE_FACTOR")) {
        std::ostringstream err;
        const korvanto::ScaleFactor scale =
            korvanto::CheckScaleFactor(factor, err, korvanto::CommandLineLanguage());
        if (scale.status) {
            std::fputs(err.str().c_str(), stderr);
            return *scale.status;
        }
        screenScale = scale.belowOne;
        if (screenScale < 1.0) {
            qputenv("QT_SCALE_FACTOR", "1");
        }
    }
    // Read before QApplication takes Qt's options out of argv.
    const bool styleChosen = korvanto::ChoosesStyle(argc, argv);
    const bool geometryChosen = korvanto::QtOptionValue(argc, argv, "qwindowgeometry") ||
                                korvanto::QtOptionValue(argc, argv, "geometry");
    const auto named = [&](std::string_view option) -> std::optional<std::string> {
        const auto value = korvanto::QtOptionValue(argc, argv, option);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    korvanto::DisplayFailureGuard displayGuard({named("platform"), named("display")});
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
    if (screenScale < 1.0) {
        form.setScreenScale(screenScale);
    }
    // The presentation zoom the teacher chose last time.
    const korvanto::SettingsFile settings;
    form.SetZoom(korvanto::zoom::Stored(settings));
    form.setZoomHandler([settings](double zoom) { korvanto::zoom::Store(settings, zoom); });
    korvanto::ReportFirstPaint(form);
    if (geometryChosen) {
        // Qt gives the first window shown the size -qwindowgeometry asks for, up to the window's
        // largest: the screen's free area, not a window and a picture of gigabytes.
        form.setMaximumSize(form.screen()->availableGeometry().size());
        form.show();
        form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        form.show();
    }
    return QApplication::exec();
}
