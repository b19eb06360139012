// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// The sizes of everything on a worksheet, in millimetres on the paper: the same on every sheet,
// whatever the scale of the figure.
inline constexpr double kSheetMarginMm = 15.0;       // round an A4 sheet
inline constexpr double kFigureSheetMarginMm = 5.0;  // round the figure alone
inline constexpr double kSectorLineMm = 0.5;         // arcs and radii
inline constexpr double kCurrentPoseLineMm = 0.7;    // the pose at the step, black and white
inline constexpr double kVertexDotMm = 1.3;          // O, A and B of every sector
inline constexpr double kTrailMarkMm = 1.8;          // a trail's marks
inline constexpr double kDottedMarkMm = 0.9;         // the dotted display's
inline constexpr double kGroundLineMm = 0.5;
inline constexpr double kGroundStripMm = 4.0;        // of ground under the line, in colour
inline constexpr double kPathOfOLineMm = 0.35;       // the answer's path of O
inline constexpr double kConstructionLineMm = 0.25;  // its radii and centres
inline constexpr double kCentreCrossMm = 2.4;
inline constexpr double kLabelMm = 4.0;           // the em of O, A, B
inline constexpr double kTitleMm = 5.0;           // the line naming the sheet
inline constexpr double kNoteMm = 3.2;            // legend and other small text
inline constexpr double kLabelRoomMm = 8.0;       // round the figure, for its labels
inline constexpr double kLabelClearanceMm = 0.3;  // between a label and anything else

}  // namespace korvanto
