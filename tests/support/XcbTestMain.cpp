// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/PrivateXServer.h"
#include "ui/window/JapaneseFonts.h"

// Window tests on the xcb platform, on an X server of their own: resizes, exposures and the
// picture on the screen go through a real X server there. KORVANTO_X_SCREEN gives its screen's
// size ("1920x1080"), KORVANTO_X_WM=openbox a window manager on it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // the build lists the tests, with no server to start
    }
    using korvanto::testing::PrivateXServer;
    const char* screen = std::getenv("KORVANTO_X_SCREEN");
    const char* manager = std::getenv("KORVANTO_X_WM");
    PrivateXServer server(manager != nullptr && std::string(manager) == "openbox"
                              ? PrivateXServer::WindowManager::Openbox
                              : PrivateXServer::WindowManager::None,
                          screen != nullptr ? screen : "1280x1024");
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
