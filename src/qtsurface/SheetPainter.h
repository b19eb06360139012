// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include "scene/Sheet.h"

class QPainter;

namespace korvanto {

// Paints a sheet with any QPainter (a PDF, a printer), `unitsPerMm` of the painter's units to
// a millimetre, the sheet's top-left corner at the painter's origin. The text stays text, in
// the first of `faces` that the system has, else the sheet's own face: a PDF's reader can
// select and search it. Dashes are drawn as the same pieces as in every other output.
void PaintSheet(const Sheet& sheet, QPainter& painter, double unitsPerMm,
                const QStringList& faces = {});

}  // namespace korvanto
