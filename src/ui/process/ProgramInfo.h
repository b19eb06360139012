// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// Set by the build from the project's version.
inline constexpr const char* kProgramVersion = KORVANTO_VERSION;

}  // namespace korvanto
