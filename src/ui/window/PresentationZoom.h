// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "form/Zoom.h"

namespace korvanto {

// `font` at `zoom` times its size: the text of the menu and of the dialogs.
QFont ZoomedFont(QFont font, double zoom);

}  // namespace korvanto
