// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QWidget;

namespace korvanto::testing {

// The window as the user sees it: what the platform shows of it (the X server's pixels on
// xcb, the backing store on the offscreen platform).
QImage ShownPicture(QWidget* window);

// The window and its controls painted afresh into an image of their own.
QImage FreshPicture(QWidget* window);

}  // namespace korvanto::testing
