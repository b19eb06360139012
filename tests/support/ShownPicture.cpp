// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ShownPicture.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <sstream>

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

std::string PictureDifference(const QImage& shown, const QImage& expected) {
    std::ostringstream out;
    if (shown.size() != expected.size()) {
        out << "the picture is " << shown.width() << " x " << shown.height() << " instead of "
            << expected.width() << " x " << expected.height();
        return out.str();
    }
    long count = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if ((a[x] & 0xffffff) != (b[x] & 0xffffff)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0) {
        return {};
    }
    out << count << " pixels differ, within x " << where.x() << " to " << where.right() << ", y "
        << where.y() << " to " << where.bottom();
    return out.str();
}

}  // namespace korvanto::testing
