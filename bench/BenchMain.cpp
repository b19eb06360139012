// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <string_view>
#include <vector>

#include "ui/window/JapaneseFonts.h"

// The window benchmarks need an application; without a platform named, they run offscreen, on
// a screen that holds the window at 100%.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVANTO_OFFSCREEN_SCREEN);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    korvanto::InstallJapaneseFontSubstitutes();

    // The soak takes minutes: it runs only when a filter asks for it.
    std::vector<char*> args(argv, argv + argc);
    const bool filtered = std::any_of(args.begin(), args.end(), [](const char* arg) {
        return std::string_view(arg).starts_with("--benchmark_filter");
    });
    static char skipSoak[] = "--benchmark_filter=-Soak";
    if (!filtered) {
        args.push_back(skipSoak);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
