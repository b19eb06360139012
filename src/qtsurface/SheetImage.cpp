// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/SheetImage.h"

#include <cmath>

#include "pixels/DrawSheet.h"
#include "qtsurface/RasterSurface.h"

namespace korvanto {

// Converts the sheet's millimetres to whole pixels, at least one each way, draws the sheet on a
// temporary surface and returns a copy of its picture once that is up to date.
QImage SheetImage(const Sheet& sheet, int dotsPerInch) {
    const double perMm = dotsPerInch / 25.4;
    const QSize size(std::max(1, static_cast<int>(std::lround(sheet.width * perMm))),
                     std::max(1, static_cast<int>(std::lround(sheet.height * perMm))));
    RasterSurface raster(size, 1.0, RasterSurface::Redraw::Everything);
    DrawSheet(sheet, raster);
    raster.BringUpToDate();
    QImage image = raster.visiblePicture().copy();
    // 300 dots per inch become 11811 per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace korvanto
