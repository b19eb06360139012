// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

inline constexpr const char* kGothicFace = "ＭＳ Ｐゴシック";
inline constexpr const char* kMinchoFace = "ＭＳ Ｐ明朝";

// Maps the Windows face names the program asks for onto Japanese faces this machine has, so
// that captions and labels look the same whatever the locale.
void InstallJapaneseFontSubstitutes();

}  // namespace korvanto
