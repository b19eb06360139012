// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "support/PrivateXServer.h"
#include "ui/window/JapaneseFonts.h"

// Window tests on the xcb platform, on an X server of their own: resizes, exposures and the
// picture on the screen go through a real X server there.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    korvanto::testing::PrivateXServer server;
    if (!server.running()) {
        std::fprintf(stderr, "could not start Xvfb\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    korvanto::InstallJapaneseFontSubstitutes();
    return RUN_ALL_TESTS();
}
