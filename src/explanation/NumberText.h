// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "geometry/PiMultiple.h"

namespace korvanto {

// Numbers as the explanation writes them, with '.' as the decimal point whatever the locale:
// written by hand, as the standard streams would bring their locales into the web edition.

// `places` digits after the point, rounded half away from zero: FormatDecimal(8π/3, 3) "8.378".
std::string FormatDecimal(double value, int places);

// A whole number without a point, else at most three decimals without trailing zeros: "90",
// "22.5".
std::string FormatNumber(double value);

// "0", "π", "2π", "π/3", "8π/3", "−π/2".
std::string FormatPiMultiple(PiMultiple multiple);

}  // namespace korvanto
