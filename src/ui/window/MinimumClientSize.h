// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace korvanto {

struct FormControls;

// The smallest client area that shows every control whole, in either mode: the controls' extent
// with the margin they keep from the top-left corner on the right and at the bottom too.
QSize MinimumClientSize(const FormControls& controls);

}  // namespace korvanto
