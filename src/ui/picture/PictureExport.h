// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <string>

#include "recording/WorksheetPicture.h"
#include "scene/Sheet.h"
#include "text/Catalogue.h"

class QIODevice;
class QPainter;
class QPrinter;

namespace korvanto {

class PictureLog;
class RasterSurface;

// The window's picture taken out of the program: as the pixels it shows, or as a worksheet's
// picture (what is drawn, cropped, with an optional caption under it) rendered anew at three
// times the screen's resolution, or replayed onto a vector device, sharp at any size.
class PictureExport {
  public:
    enum class Format { Png, Svg, Pdf };

    // Device pixels per logical pixel of a saved PNG: sharp when printed on a worksheet.
    static constexpr double kPngRatio = 3.0;

    PictureExport(const PictureLog& log, const RasterSurface& surface)
        : log_(log), surface_(surface) {}

    // The visible picture at the screen's device resolution.
    QImage Image() const;
    // What a saved or printed picture shows; an empty caption leaves its line out.
    WorksheetLayout Layout(const std::string& caption = {}) const;
    // The worksheet's size in logical pixels, the unit of the vector drawings.
    QSizeF LogicalSize(const std::string& caption = {}) const;
    // The worksheet rendered by the window's own rasteriser at kPngRatio.
    QImage WorksheetImage(const std::string& caption = {}) const;
    // The worksheet as the one SVG document every front end writes.
    QByteArray WorksheetSvg(const std::string& caption = {}) const;
    // Replays the worksheet into `target` (in the painter's coordinates), as large as fits with
    // its proportions kept, centred.
    void Paint(QPainter& painter, QRectF target, const WorksheetLayout& layout) const;
    // Fitted to the printer's page within its margins.
    void Print(QPrinter& printer, const std::string& caption = {}) const;
    // Prints, and PDFs, go on A4 landscape with margins of this many millimetres.
    static constexpr double kPageMarginMm = 10.0;

    // The format a file name asks for by its suffix, if any.
    static bool FormatOfName(const QString& path, Format& format);

    // The language of the messages Save returns.
    void setLanguage(Language language) { language_ = language; }

    // Writes the picture through a QSaveFile, so that a failure leaves no file behind. Returns
    // an empty text, or the message for the learner saying what went wrong. A target that is
    // not a regular file or a link to one is refused (JudgeSaveTarget); whether to go through
    // a link is the caller's question.
    QString Save(const QString& path, Format format, const std::string& caption = {}) const;

    // A worksheet made from the lesson's state (MakeWorksheet), saved the same way: the PNG at
    // 300 dpi, the SVG and the PDF at the sheet's true size.
    QString SaveSheet(const QString& path, Format format, const Sheet& sheet) const;
    // Printed at its true size, the sheet's corner at the paper's.
    static void PrintSheet(QPrinter& printer, const Sheet& sheet);

  private:
    bool Write(QIODevice& device, Format format, const std::string& caption) const;
    QString SaveData(const QString& path, const std::function<bool(QIODevice&)>& write) const;

    const PictureLog& log_;
    const RasterSurface& surface_;
    Language language_;
};

}  // namespace korvanto
