// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixels/DrawCall.h"
#include "pixels/PixelRect.h"
#include "pixels/PixelView.h"
#include "pixels/ViewMapping.h"

namespace korvanto {

// Draws a line, arc or dot call with the coverage rasteriser into `image`, the device pixels of
// `view`, changing nothing outside `clip`. False for the other kinds, which are left to the
// surface.
bool RasteriseCall(const PixelView& image, const ViewMapping& view, const DrawCall& call,
                   const PixelRect& clip);

}  // namespace korvanto
