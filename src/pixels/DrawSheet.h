// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixels/DeferredSurface.h"
#include "scene/Sheet.h"

namespace korvanto {

// Draws a sheet onto a pixel surface whose client area is the whole sheet: the surface's width
// in logical pixels over the sheet's in millimetres is the resolution. The coverage rasteriser
// draws it as it draws the screen's picture; dashes become their pieces and marks dots, boxes
// and lines, and widths round to whole pixels. The text sits on its baseline in the surface's
// own font.
void DrawSheet(const Sheet& sheet, DeferredSurface& surface);

}  // namespace korvanto
