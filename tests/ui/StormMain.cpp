// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/PrivateXServer.h"
#include "ui/window/JapaneseFonts.h"

// The storm runs on the platform QT_QPA_PLATFORM names, or with KORVANTO_STORM_XCB=1 on an X
// server of its own, with KORVANTO_STORM_WM=openbox under that window manager.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::optional<korvanto::testing::PrivateXServer> server;
    if (const char* x = std::getenv("KORVANTO_STORM_XCB"); x != nullptr && std::string(x) == "1") {
        const char* manager = std::getenv("KORVANTO_STORM_WM");
        server.emplace(manager != nullptr && std::string(manager) == "openbox"
                           ? korvanto::testing::PrivateXServer::WindowManager::Openbox
                           : korvanto::testing::PrivateXServer::WindowManager::None);
        if (!server->running()) {
            std::fprintf(stderr, "could not start Xvfb\n");
            return 1;
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The storm closes the window and opens it again.
    QApplication::setQuitOnLastWindowClosed(false);
    korvanto::InstallJapaneseFontSubstitutes();
    return RUN_ALL_TESTS();
}
