// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QWidget>

namespace korvanto {

// Whether a native event of the window system says that another client destroyed `window`
// (as `xdotool windowclose` does on X11). The toolkit itself does not react to that.
bool WindowDestroyedByOthers(const QByteArray& eventType, const void* message, WId window);

}  // namespace korvanto
