// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PictureCompare.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "pixels/ViewMapping.h"

namespace korvanto::testing {

namespace {

// Reads single pixels and compares two pictures at three levels of strictness. The exact
// comparisons count the pixels that differ, or put the count and a bounding box into a message for
// a failed test. The tolerant one asks this helper, in both directions, whether a pixel's colour
// fits the 3 by 3 block around the same place in the other picture. Unequal sizes never reach the
// pixel loops: they come back as -1, as a sentence, or as the whole area.
bool WithinNeighbours(const QImage& image, int x, int y, QRgb colour, int slack) {
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Clamping repeats the border pixels, so a corner looks at 4 distinct pixels and never
            // reads outside the image.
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
        // Each channel has its own range: reds from 100 to 180 with a slack of 24 admit 76 to 204.
        // A blend of neighbouring colours therefore fits without occurring among them.
        if (channels[c] < low[c] - slack || channels[c] > high[c] + slack) {
            return false;
        }
    }
    return true;
}

}  // namespace

QRgb PixelAt(const QImage& picture, const ViewMapping& mapping, Point world) {
    // World units go to logical ones and then to device pixels, the units `picture` is indexed in.
    // Flooring picks the pixel containing the point: 10.9 falls in pixel 10, and -0.3 in -1 rather
    // than 0.
    const PixelPoint p = mapping.LogicalToDevice(mapping.WorldToLogical(world));
    return picture.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

long DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    // One common format makes the values comparable whatever format each picture came in.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            differing += x.pixel(column, row) != y.pixel(column, row);
        }
    }
    return differing;
}

std::string PictureDifference(const QImage& shown, const QImage& expected) {
    std::ostringstream out;
    if (shown.size() != expected.size()) {
        out << "the picture is " << shown.width() << " x " << shown.height() << " instead of "
            << expected.width() << " x " << expected.height();
        return out.str();
    }
    long count = 0;
    // Starts null; uniting it with the first differing pixel gives just that pixel.
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        // The rows are read as raw 32-bit pixels, so both pictures must already be in a 32-bit RGB
        // format; nothing is converted here.
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // The mask drops the top byte, which holds alpha or nothing, so only the colour
            // counts.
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

int PixelsBeyondAntialiasing(const QImage& expected, const QImage& actual, int slack) {
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    if (e.size() != a.size()) {
        return e.width() * e.height();
    }
    int beyond = 0;
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            // Both directions must fail. Where an edge moved by one pixel, a white pixel replacing
            // a black one still has white beside it in the expected picture and passes; deep
            // inside a missing shape neither colour is near.
            if (!WithinNeighbours(e, x, y, a.pixel(x, y), slack) &&
                !WithinNeighbours(a, x, y, e.pixel(x, y), slack)) {
                ++beyond;
            }
        }
    }
    return beyond;
}

}  // namespace korvanto::testing
