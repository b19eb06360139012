// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "ui/JapaneseFonts.h"

// Pixel and window tests need a Qt application; the platform comes from the environment.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // the build lists the tests, with no platform to open
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    korvanto::InstallJapaneseFontSubstitutes();
    return RUN_ALL_TESTS();
}
