// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include "scene/Sheet.h"

namespace korvanto {

// A sheet as a one-page PDF of the sheet's size, its text as text in an embedded font. The same
// sheet gives the same bytes on every run: the document keeps no creation date. Empty if Qt
// could not write it.
QByteArray SheetPdf(const Sheet& sheet);

}  // namespace korvanto
