// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

#include "qtsurface/PainterSurface.h"
#include "qtsurface/RasterSurface.h"
#include "qtsurface/SheetImage.h"
#include "qtsurface/SheetPainter.h"
#include "qtsurface/SheetPdf.h"
#include "recording/PictureLog.h"
#include "recording/SheetSvg.h"
#include "recording/SvgWriter.h"
#include "ui/picture/SaveFailure.h"
#include "ui/picture/SaveTarget.h"
#include "ui/settings/QtText.h"

namespace korvanto {

// Takes the recorded picture out as pixels, SVG, PDF or print. The worksheet methods first compute
// a layout from the log and the caption, then replay the log with DrawWorksheet onto a surface for
// the wanted output; Image alone copies what the window shows. Save and SaveSheet hand SaveData a
// function that produces the bytes, and SaveData does the work on disk and words the failures. The
// log and the surface are held by reference, so they must outlive this object.
QImage PictureExport::Image() const {
    return surface_.visiblePicture().copy();
}

WorksheetLayout PictureExport::Layout(const std::string& caption) const {
    return LayOutWorksheet(log_, caption);
}

QSizeF PictureExport::LogicalSize(const std::string& caption) const {
    const WorksheetLayout layout = Layout(caption);
    return QSizeF(layout.width(), layout.height());
}

QImage PictureExport::WorksheetImage(const std::string& caption) const {
    const WorksheetLayout layout = Layout(caption);
    // The raster is sized in logical pixels and multiplied by kPngRatio inside: a layout of 400 by
    // 300 is meant to give 1200 by 900 device pixels.
    RasterSurface raster(QSize(layout.width(), layout.height()), kPngRatio,
                         RasterSurface::Redraw::Everything);
    DrawWorksheet(log_, layout, raster);
    raster.BringUpToDate();
    // The raster is a local object, so the image is detached from it by a deep copy before it
    // goes.
    QImage image = raster.visiblePicture().copy();
    // Placed in a document, it takes the size the picture has on a 96 dpi screen.
    constexpr int kDotsPerMeterAt96Dpi = 3780;
    // At ratio 3 this is 11340 dots per metre, or 288 dpi: three times the pixels at three times
    // the density keep the printed size the same.
    image.setDotsPerMeterX(static_cast<int>(kDotsPerMeterAt96Dpi * kPngRatio));
    image.setDotsPerMeterY(static_cast<int>(kDotsPerMeterAt96Dpi * kPngRatio));
    return image;
}

QByteArray PictureExport::WorksheetSvg(const std::string& caption) const {
    const WorksheetLayout layout = Layout(caption);
    // The caption doubles as the document's title; without one the program's name stands in.
    SvgWriter svg(layout.width(), layout.height(), caption.empty() ? "Korvanto" : caption);
    DrawWorksheet(log_, layout, svg);
    return QByteArray::fromStdString(svg.Document());
}

void PictureExport::Paint(QPainter& painter, QRectF target, const WorksheetLayout& layout) const {
    const QSizeF size(layout.width(), layout.height());
    // An empty picture would make the divisions below divide by zero, and an empty target has
    // nothing to show, so nothing is drawn.
    if (size.isEmpty() || target.isEmpty()) {
        return;
    }
    // The smaller ratio lets both sides fit. A picture of 800 by 400 in a target of 1600 by 1200
    // gives ratios 2 and 3, so it is drawn at 2, as 1600 by 800, with 200 left over above and
    // below.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    // The translation comes before the scaling, so it is in the target's units: the target's
    // centre less half the scaled picture is the picture's top left corner.
    painter.translate(target.center() - QPointF(size.width(), size.height()) * scale / 2.0);
    painter.scale(scale, scale);
    // Set after the scaling, so the clip is in the picture's own logical pixels and keeps strokes
    // from running out over the page.
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    PainterSurface surface(painter, size.toSize());
    DrawWorksheet(log_, layout, surface);
    painter.restore();
}

void PictureExport::Print(QPrinter& printer, const std::string& caption) const {
    // The painter's origin is the corner of the printable area.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(printable.size())), Layout(caption));
}

// Compares the last suffix without regard to case, so "a.PNG" gives Png. On an unknown or absent
// suffix it returns false and leaves format as it was, so the caller's preset value survives.
bool PictureExport::FormatOfName(const QString& path, Format& format) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        format = Format::Png;
    } else if (suffix == QLatin1String("svg")) {
        format = Format::Svg;
    } else if (suffix == QLatin1String("pdf")) {
        format = Format::Pdf;
    } else {
        return false;
    }
    return true;
}

bool PictureExport::Write(QIODevice& device, Format format, const std::string& caption) const {
    switch (format) {
        case Format::Png:
            return WorksheetImage(caption).save(&device, "PNG");
        case Format::Svg: {
            const QByteArray svg = WorksheetSvg(caption);
            // A short write counts as a failure, not just an error of -1.
            return device.write(svg) == svg.size();
        }
        case Format::Pdf: {
            QPdfWriter pdf(&device);
            pdf.setCreator(QStringLiteral("Korvanto"));
            pdf.setTitle(caption.empty() ? QStringLiteral("扇形の転がり")
                                         : QString::fromStdString(caption));
            const double m = kPageMarginMm;
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(m, m, m, m), QPageLayout::Millimeter));
            QPainter painter;
            if (!painter.begin(&pdf)) {
                return false;
            }
            // Only the size of the printable area is used below: the painter's origin already lies
            // at its corner, inside the margins.
            const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
            Paint(painter, QRectF(QPointF(0, 0), page.size()), Layout(caption));
            // Ending the painter here completes the PDF while its writer and the device still
            // exist, and its result is the last chance to report a failure.
            return painter.end();
        }
    }
    return false;
}

QString PictureExport::Save(const QString& path, Format format, const std::string& caption) const {
    return SaveData(path, [&](QIODevice& device) { return Write(device, format, caption); });
}

QString PictureExport::SaveSheet(const QString& path, Format format, const Sheet& sheet) const {
    // The PNG goes straight to the device, while SVG and PDF come as finished bytes; there an
    // empty result means that nothing could be made, and counts as a failure.
    return SaveData(path, [&](QIODevice& device) {
        QByteArray data;
        switch (format) {
            case Format::Png:
                return SheetImage(sheet).save(&device, "PNG");
            case Format::Svg:
                data = QByteArray::fromStdString(SheetSvg(sheet));
                break;
            case Format::Pdf:
                data = SheetPdf(sheet);
                break;
        }
        return !data.isEmpty() && device.write(data) == data.size();
    });
}

void PictureExport::PrintSheet(QPrinter& printer, const Sheet& sheet) {
    // The painter's origin at the paper's corner, whatever the printer cannot reach: the
    // sheet keeps its own margins.
    printer.setFullPage(true);
    QPainter painter(&printer);
    // The sheet is measured in millimetres, so the scale is dots per millimetre: a printer at 600
    // dpi gives about 23.6.
    PaintSheet(sheet, painter, printer.resolution() / 25.4, {QStringLiteral("IPAPGothic")});
}

QString PictureExport::SaveData(const QString& path,
                                const std::function<bool(QIODevice&)>& write) const {
    // A write past the file-size limit (ulimit -f) would end the program with SIGXFSZ and the
    // lesson with it; ignored, the write fails with EFBIG as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    const QString name = QFileInfo(path).fileName();
    const SaveTarget target = JudgeSaveTarget(path, language_);
    // Only a refusal stops here. A target that calls for a question first passes through, because
    // the caller has to ask it before saving.
    if (target.verdict == SaveTarget::Verdict::Refuse) {
        return target.message;
    }
    // Made in memory first: the SVG and PDF writers pass over short writes, which is how a
    // full disk shows, so the file gets one write whose count can be checked.
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer)) {
            return QtText(language_, TextId::SaveFailedNoPicture).arg(name);
        }
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so an existing
    // file at this path keeps its content until then.
    QSaveFile file(path);
    // Cleared so that a number left by some earlier call is not taken for the cause of this
    // failure.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        return QtText(language_, TextId::SaveFailedPlace)
            .arg(name, FolderFailureCause(QFileInfo(path).absolutePath(), error, language_));
    }
    // The error number is read at once: removing the temporary file sets its own.
    errno = 0;
    const qint64 written = file.write(data);
    bool failed = true;
    QString reason;
    // The flush belongs to the check: bytes accepted by write may still sit in a buffer, and a
    // full disk shows only when they are pushed out.
    if (written != data.size() || !file.flush()) {
        const int error = errno;
        // Without an error number the message gives the two byte counts instead; write returns -1
        // on an error, which is shown as 0 bytes written.
        reason = error != 0 ? SaveFailureCause(error, language_)
                            : QtText(language_, TextId::SaveShortWrite)
                                  .arg(data.size())
                                  .arg(std::max<qint64>(written, 0));
        file.cancelWriting();  // the half-written temporary file goes
    } else {
        errno = 0;
        // The commit can fail even after a complete write, so only its success clears the failure.
        if (!file.commit()) {
            reason = SaveFailureCause(errno, language_);
        } else {
            failed = false;
        }
    }
    if (failed) {
        return QtText(language_, TextId::SaveFailedWriting).arg(name, reason);
    }
    return {};
}

}  // namespace korvanto
