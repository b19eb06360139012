// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "recording/RecordingSurface.h"

namespace korvanto {

// One line per call, every number written exactly (shortest round-trip form), so that two logs
// are equal exactly when the calls are.
std::string CallLogText(const std::vector<SurfaceCall>& calls);

}  // namespace korvanto
