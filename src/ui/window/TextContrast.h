// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace korvanto {

// The form's contrast rules (form/FormDescription.h) on Qt's colours.

// Relative luminance of an sRGB colour, 0 for black to 1 for white (WCAG 2).
double RelativeLuminance(QColor color);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(QColor a, QColor b);

// Black or white, whichever reads better on `back`.
QColor ReadableTextOn(QColor back);

}  // namespace korvanto
