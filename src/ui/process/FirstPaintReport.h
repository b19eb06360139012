// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace korvanto {

// For the start-up benchmark: when KORVANTO_FIRST_PAINT_FD names an open file descriptor,
// writes one line to it once the first paint of `window` has been flushed, then closes it.
// Without the variable it does nothing. It is part of the program, not of the benchmark, so
// that the start-up timed is that of the very binary learners run; what it costs them is one
// look at the environment.
void ReportFirstPaint(QWidget& window);

}  // namespace korvanto
