// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// Setup: the learner chooses the shape. Decided: the shape is frozen and the roll is played.
enum class LessonMode { Setup, Decided };

}  // namespace korvanto
