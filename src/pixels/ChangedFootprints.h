// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "pixels/DrawCall.h"
#include "pixels/PixelRect.h"

namespace korvanto {

// Where a picture showing the calls `shown` must be restored and redrawn to show `wanted`
// instead: the footprints of the calls the two do not share. Calls are paired in order, equal
// call with equal call, so a pixel outside every footprint returned is painted by the same calls
// in the same order either way.
std::vector<PixelRect> ChangedFootprints(const std::vector<DrawCall>& shown,
                                         const std::vector<DrawCall>& wanted);

// The same calls themselves, in the same order: those of `wanted` first, then those of `shown`.
std::vector<const DrawCall*> ChangedCalls(const std::vector<DrawCall>& shown,
                                          const std::vector<DrawCall>& wanted);

}  // namespace korvanto
