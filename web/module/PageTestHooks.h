// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// Whether a test reads the page's state and the steps of its frames. Only tests do, so until one
// asks (korvanto_listen) a frame makes neither report.
bool TestListening();
void ListenForTests();

}  // namespace korvanto
