// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry points. Every call comes from the page's script while C++ is idle.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "PageFrontEnd.h"
#include "PageProtocol.h"
#include "PageTestHooks.h"

namespace {

std::unique_ptr<korvanto::PageFrontEnd> frontEnd;
std::string lastRecording;
std::string protocol;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* korvanto_protocol() {
    protocol = korvanto::PageProtocolJson();
    return protocol.c_str();
}

EMSCRIPTEN_KEEPALIVE void korvanto_listen() {
    korvanto::ListenForTests();
    if (frontEnd) {
        frontEnd->ReportState();
    }
}

EMSCRIPTEN_KEEPALIVE void korvanto_start(int cssWidth, int cssHeight, double devicePixelRatio) {
    frontEnd = std::make_unique<korvanto::PageFrontEnd>(cssWidth, cssHeight, devicePixelRatio);
    frontEnd->Start();
}

EMSCRIPTEN_KEEPALIVE void korvanto_dispatch() {
    if (frontEnd) {
        frontEnd->DispatchQueued();
    }
}

EMSCRIPTEN_KEEPALIVE void korvanto_start_recording() {
    if (frontEnd) {
        frontEnd->StartRecording();
    }
}

EMSCRIPTEN_KEEPALIVE const char* korvanto_take_recording() {
    lastRecording = frontEnd ? frontEnd->TakeRecording() : std::string();
    return lastRecording.c_str();
}

}  // extern "C"

int main() {
    // The page starts the lesson once its controls are wired up.
    return 0;
}
