// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandLine.h"

#include <ostream>
#include <string_view>

#include "ui/ProgramInfo.h"

namespace korvanto {

namespace {

// Answers a lone --help or --version on `out` with status 0, and reports anything else on `err`
// with this status. No arguments gives an empty optional, leaving the caller without a status.
constexpr int kUsageError = 2;

void PrintVersion(std::ostream& out, Language language) {
    out << FillIn(Text(language, TextId::CommandLineVersion),
                  {kProgramVersion, Text(language, TextId::CopyrightLine)});
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Language language) {
    if (argc <= 1) {
        return std::nullopt;
    }
    const std::string_view option = argv[1];
    if (argc == 2 && option == "--help") {
        out << Text(language, TextId::CommandLineHelp);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        PrintVersion(out, language);
        return 0;
    }
    // A known option gets here only with argc of at least 3, so argv[2] exists: "--help x" reports
    // "x", while "x --help" reports "x" as the option itself.
    const std::string_view offending =
        (option == "--help" || option == "--version") ? argv[2] : option;
    err << FillIn(Text(language, TextId::CommandLineUnexpected), {offending}) << "\n";
    return kUsageError;
}

}  // namespace korvanto
