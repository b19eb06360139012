// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PictureCompare.h"

#include <algorithm>

namespace korvanto::testing {

namespace {

bool WithinNeighbours(const QImage& image, int x, int y, QRgb colour, int slack) {
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb near = image.pixel(std::clamp(x + dx, 0, image.width() - 1),
                                          std::clamp(y + dy, 0, image.height() - 1));
            const int channels[3] = {qRed(near), qGreen(near), qBlue(near)};
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
            }
        }
    }
    const int channels[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int c = 0; c < 3; ++c) {
        if (channels[c] < low[c] - slack || channels[c] > high[c] + slack) {
            return false;
        }
    }
    return true;
}

}  // namespace

int PixelsBeyondAntialiasing(const QImage& expected, const QImage& actual, int slack) {
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    if (e.size() != a.size()) {
        return e.width() * e.height();
    }
    int beyond = 0;
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            if (!WithinNeighbours(e, x, y, a.pixel(x, y), slack) &&
                !WithinNeighbours(a, x, y, e.pixel(x, y), slack)) {
                ++beyond;
            }
        }
    }
    return beyond;
}

}  // namespace korvanto::testing
