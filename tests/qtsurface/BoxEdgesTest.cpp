// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "pixels/DrawCall.h"
#include "pixels/RasteriseCall.h"
#include "pixels/ViewMapping.h"
#include "qtsurface/QtPixels.h"

namespace korvanto {
namespace {

// A ground of pen width `pen` whose top edge lies at `top` logical pixels and whose other edges
// lie beyond the picture, on the white layer, as the lesson draws it: through the rasteriser
// and through QPainter as the window's surface drew it before, pixel for pixel the same,
// wherever the edge falls. (With pens under 4 the painter's outline and fill overlap inside a
// pixel and blend twice there; the lesson's boxes have pen 4.)
int PixelsApart(double ratio, double top, int pen) {
    const int logical = 60;
    const ViewMapping view(0, 0, logical, logical, logical, logical, ratio);
    const PixelRect device = view.DeviceBounds();
    QImage painted(device.width(), device.height(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::white);  // the layer's background, as the lesson draws the ground on it
    QImage rasterised = painted.copy();
    const DrawCall box =
        BoxCall(view, {-1.0, top}, {logical + 1.0, logical + 1.0}, pen, kGroundColor);
    {
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = ToQColor(box.color);
        painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(color);
        painter.drawRect(QRectF(ToQPointF(box.p1), ToQPointF(box.p2)));
    }
    RasteriseCall(PixelsOf(rasterised), view, box, BoxEdges::Blended, device);
    int apart = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            apart += painted.pixel(x, y) != rasterised.pixel(x, y);
        }
    }
    return apart;
}

TEST(BoxEdgesTest, TheGroundIsBlendedAsThePainterBlendedIt) {
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const int pen : {4, 8}) {
            for (int i = 0; i < 160; ++i) {
                const double top = 20.0 + i * 0.0371;
                ASSERT_EQ(PixelsApart(ratio, top, pen), 0)
                    << "ratio " << ratio << ", pen " << pen << ", top " << top;
            }
        }
    }
}

}  // namespace
}  // namespace korvanto
