// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "text/Catalogue.h"

class QIODevice;
class QPainter;
class QPrinter;

namespace korvanto {

class PictureLog;
class RasterSurface;

// The window's picture taken out of the program: as the pixels it shows, or as the drawing
// calls that made it replayed onto a vector device, sharp at any size.
class PictureExport {
  public:
    enum class Format { Png, Svg, Pdf };

    PictureExport(const PictureLog& log, const RasterSurface& surface)
        : log_(log), surface_(surface) {}

    // The visible picture at the screen's device resolution.
    QImage Image() const;
    // The client area's size in logical pixels, the unit of the vector drawings.
    QSizeF LogicalSize() const;
    // Replays the picture into `target` (in the painter's coordinates), as large as fits with
    // its proportions kept, centred.
    void Paint(QPainter& painter, QRectF target) const;
    void Print(QPrinter& printer) const;

    // The format a file name asks for by its suffix, if any.
    static bool FormatOfName(const QString& path, Format& format);

    // The language of the messages Save returns.
    void setLanguage(Language language) { language_ = language; }

    // Writes the picture through a QSaveFile, so that a failure leaves no file behind. Returns
    // an empty text, or the message for the learner saying what went wrong.
    QString Save(const QString& path, Format format) const;

  private:
    bool Write(QIODevice& device, Format format) const;

    const PictureLog& log_;
    const RasterSurface& surface_;
    Language language_;
};

}  // namespace korvanto
