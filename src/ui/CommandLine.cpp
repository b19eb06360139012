// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandLine.h"

#include <ostream>
#include <string_view>

#include "ui/ProgramInfo.h"

namespace korvanto {

namespace {

constexpr int kUsageError = 2;

void PrintHelp(std::ostream& out) {
    out << "Usage: korvanto [--help | --version]\n"
           "Rolls a circular sector along a straight line, for school geometry lessons.\n"
           "The window and its controls are in Japanese; F1 in the window shows a guide.\n"
           "\n"
           "  --help     print this text and exit\n"
           "  --version  print the version and the licence and exit\n"
           "\n"
           "Without options it opens its window on the display.\n";
}

void PrintVersion(std::ostream& out) {
    out << "korvanto " << kProgramVersion << "\n"
        << kCopyrightLine << "\n"
        << "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    if (argc <= 1) {
        return std::nullopt;
    }
    const std::string_view option = argv[1];
    if (argc == 2 && option == "--help") {
        PrintHelp(out);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        PrintVersion(out);
        return 0;
    }
    const std::string_view offending =
        (option == "--help" || option == "--version") ? argv[2] : option;
    err << "korvanto: unexpected argument '" << offending << "' (see korvanto --help)\n";
    return kUsageError;
}

}  // namespace korvanto
