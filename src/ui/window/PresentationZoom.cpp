// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/PresentationZoom.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace korvanto {

namespace zoom {

namespace {

constexpr const char* kKey = "presentation/zoom";

}  // namespace

double Stored(QSettings& settings) {
    bool ok = false;
    const double zoom = settings.value(QLatin1String(kKey), 1.0).toDouble(&ok);
    return ok ? Clamped(zoom) : 1.0;
}

void Store(QSettings& settings, double zoom) {
    settings.setValue(QLatin1String(kKey), Clamped(zoom));
}

}  // namespace zoom

QFont ZoomedFont(QFont font, double zoom) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * zoom);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    }
    return font;
}

}  // namespace korvanto
