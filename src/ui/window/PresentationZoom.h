// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "form/Zoom.h"

class QSettings;

namespace korvanto {

namespace zoom {

// Kept between starts.
double Stored(QSettings& settings);
void Store(QSettings& settings, double zoom);

}  // namespace zoom

// `font` at `zoom` times its size: the text of the menu and of the dialogs.
QFont ZoomedFont(QFont font, double zoom);

}  // namespace korvanto
