// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageTestHooks.h"

namespace korvanto {

namespace {
bool listening = false;
}  // namespace

bool TestListening() {
    return listening;
}

void ListenForTests() {
    listening = true;
}

}  // namespace korvanto
