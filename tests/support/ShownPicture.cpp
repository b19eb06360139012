// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ShownPicture.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace korvanto::testing {

QImage ShownPicture(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The offscreen platform shows what the backing store holds. (Its grabWindow of Qt 6.4 cuts
    // the picture to the logical size under a scale factor.)
    const auto* image = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
    return image == nullptr ? QImage() : image->convertToFormat(QImage::Format_RGB32);
}

QImage FreshPicture(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace korvanto::testing
