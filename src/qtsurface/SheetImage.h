// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include "scene/Sheet.h"

namespace korvanto {

// The resolution of a sheet's picture: fine enough to print.
inline constexpr int kSheetDotsPerInch = 300;

// A sheet drawn by the window's own rasteriser at `dotsPerInch`, its size and resolution
// recorded in the picture so that a document places it at the sheet's true size.
QImage SheetImage(const Sheet& sheet, int dotsPerInch = kSheetDotsPerInch);

}  // namespace korvanto
