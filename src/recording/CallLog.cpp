// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/CallLog.h"

#include <cstdio>

namespace korvanto {

// Turns recorded calls into text, one line for each: the operation's name, its numbers, its colour
// in hexadecimal and, unless empty, its text in quotes.
std::string CallLogText(const std::vector<SurfaceCall>& calls) {
    std::string log;
    char number[32];
    for (const SurfaceCall& call : calls) {
        log += OpName(call.op);
        for (const double n : call.numbers) {
            // Seventeen significant digits let a double be read back exactly: 0.1 is written as
            // 0.10000000000000001.
            std::snprintf(number, sizeof number, " %.17g", n);
            log += number;
        }
        std::snprintf(number, sizeof number, " #%02x%02x%02x", call.color.r, call.color.g,
                      call.color.b);
        log += number;
        if (!call.text.empty()) {
            log += " \"" + call.text + '"';
        }
        log += '\n';
    }
    return log;
}

}  // namespace korvanto
