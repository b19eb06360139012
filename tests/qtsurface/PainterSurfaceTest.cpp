// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "qtsurface/PainterSurface.h"
#include "qtsurface/RasterSurface.h"
#include "recording/PictureLog.h"
#include "support/DecidedShape.h"
#include "support/PictureCompare.h"

namespace korvanto {
namespace {

using testing::DecidedLesson;
using testing::PixelsBeyondAntialiasing;
using testing::Shape;

// The name becomes part of the test's name, where GoogleTest allows letters, digits and
// underscores, hence "dragged_to_one_degree" without spaces.
struct ShapeCase {
    const char* name;
    Shape shape;
};

class PainterSurfaceTest : public ::testing::TestWithParam<ShapeCase> {};

// Every phase, its bounds and both ends, for each shape with every trail: the calls replayed
// on a painter give the window's picture up to anti-aliasing.
TEST_P(PainterSurfaceTest, ReplayedCallsPaintTheWindowsPicture) {
    RasterSurface raster(QSize(829, 412), 1.0, RasterSurface::Redraw::Everything);
    // The log stands between the lesson and the raster surface, so the replay repeats the very
    // calls that made the raster's picture.
    PictureLog log(raster);
    DecidedLesson lesson(log, GetParam().shape);
    lesson.CheckTrails(true);
    // The bounds differ from shape to shape: in the one-degree shape A stands at 179, so the tip
    // about O ends at 179, the tip about A at 269, and 270 opens the tip about B.
    for (const int step : {0, 1, 37, 89, 120, 179, 180, 226, 269, 270, 300, 333, 359, 360}) {
        lesson.RenderStep(step);
        QImage painted(raster.size(), QImage::Format_RGB32);
        // A new QImage has undefined contents; from a known black, a spot the replay leaves
        // unpainted shows up as a difference.
        painted.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read for the comparison.
            QPainter painter(&painted);
            PainterSurface surface(painter, raster.size());
            log.Replay(surface);
        }
        EXPECT_EQ(PixelsBeyondAntialiasing(raster.visiblePicture(), painted), 0)
            << GetParam().name << " at step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PainterSurfaceTest,
                         ::testing::Values(ShapeCase{"semicircle", Shape::Preset(0)},
                                           ShapeCase{"sixty", Shape::Preset(3)},
                                           ShapeCase{"dragged_to_one_degree", Shape::Dragged(179)},
                                           ShapeCase{"dragged_to_thirteen", Shape::Dragged(13)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PainterSurfaceScaleTest, DrawsTheSamePictureLargerUnderTheTransform) {
    RasterSurface raster(QSize(829, 412), 1.0, RasterSurface::Redraw::Everything);
    PictureLog log(raster);
    DecidedLesson lesson(log, Shape::Preset(2));
    lesson.CheckTrails(true);
    lesson.RenderStep(200);
    QImage large(QSize(829, 412) * 3, QImage::Format_RGB32);
    {
        QPainter painter(&large);
        // The surface is still given the window's size, 829 x 412, and the transform alone spreads
        // its drawing over the 2487 x 1236 image.
        painter.scale(3, 3);
        PainterSurface surface(painter, QSize(829, 412));
        log.Replay(surface);
    }
    // A sharp drawing three times as large, seen at the window's size.
    const QImage seen =
        large.scaled(QSize(829, 412), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(PixelsBeyondAntialiasing(raster.visiblePicture(), seen, 32), 0);
}

}  // namespace
}  // namespace korvanto
