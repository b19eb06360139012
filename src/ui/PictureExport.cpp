// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <csignal>

#include "qtsurface/PainterSurface.h"
#include "qtsurface/RasterSurface.h"
#include "recording/PictureLog.h"
#include "ui/QtText.h"
#include "ui/SaveFailure.h"

namespace korvanto {

namespace {

// Points per logical pixel: the vector pages are as large as the window on a 96 dpi screen.
constexpr double kPointsPerPixel = 72.0 / 96.0;

}  // namespace

// Takes the picture out either as a copy of the window's pixels or as a worksheet drawn afresh
// from the log. The worksheet ways out share one path: Layout measures the log and caption, then
// DrawWorksheet replays the log onto a raster, SVG or painter surface using that same layout.
// Paint does the fitting for both printer and PDF. Save sits on top: it has Write build the whole
// file in memory, then moves the bytes to disk and turns a failure into a message.
QImage PictureExport::Image() const {
    return surface_.visiblePicture().copy();
}

QSizeF PictureExport::LogicalSize() const {
    return QSizeF(surface_.size());
}

void PictureExport::Paint(QPainter& painter, QRectF target) const {
    const QSizeF size = LogicalSize();
    if (size.isEmpty() || target.isEmpty()) {
        return;
    }
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.center() - QPointF(size.width(), size.height()) * scale / 2.0);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    PainterSurface surface(painter, surface_.size());
    log_.Replay(surface);
    painter.restore();
}

void PictureExport::Print(QPrinter& printer) const {
    // The painter's origin is the corner of the printable area.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(printable.size())));
}

// The suffix is what follows the last dot, in either case: "a.b.PNG" gives Png. On false `format`
// is left untouched, so a caller's default survives.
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

bool PictureExport::Write(QIODevice& device, Format format) const {
    const QSizeF size = LogicalSize();
    switch (format) {
        case Format::Png:
            return Image().save(&device, "PNG");
        case Format::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setSize(size.toSize());
            svg.setViewBox(QRectF(QPointF(0, 0), size));
            svg.setResolution(96);
            svg.setTitle(QStringLiteral("Korvanto"));
            svg.setDescription(QStringLiteral("扇形の転がり"));
            QPainter painter;
            if (!painter.begin(&svg)) {
                return false;
            }
            Paint(painter, QRectF(QPointF(0, 0), size));
            return painter.end();
        }
        case Format::Pdf: {
            QPdfWriter pdf(&device);
            pdf.setCreator(QStringLiteral("Korvanto"));
            pdf.setTitle(QStringLiteral("扇形の転がり"));
            pdf.setPageLayout(QPageLayout(
                QPageSize(size * kPointsPerPixel, QPageSize::Point, {}, QPageSize::ExactMatch),
                QPageLayout::Portrait, QMarginsF()));
            QPainter painter;
            if (!painter.begin(&pdf)) {
                return false;
            }
            const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
            Paint(painter, QRectF(QPointF(0, 0), page.size()));
            return painter.end();
        }
    }
    return false;
}

QString PictureExport::Save(const QString& path, Format format) const {
    // A write past the file-size limit (ulimit -f) would end the program with SIGXFSZ and the
    // lesson with it; ignored, the write fails with EFBIG as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    const QString name = QFileInfo(path).fileName();
    // Made in memory first: the SVG and PDF writers pass over short writes, which is how a
    // full disk shows, so the file gets one write whose count can be checked.
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!Write(buffer, format)) {
            return QtText(language_, TextId::SaveFailedNoPicture).arg(name);
        }
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        int error = FolderWriteError(QFileInfo(path).absolutePath());
        if (error == 0) {
            error = QFileInfo(path).isDir() ? EISDIR : errno;
        }
        return QtText(language_, TextId::SaveFailedPlace)
            .arg(name, SaveFailureCause(error, language_));
    }
    // The error number is read at once: removing the temporary file sets its own.
    errno = 0;
    const qint64 written = file.write(data);
    bool failed = true;
    QString reason;
    if (written != data.size() || !file.flush()) {
        const int error = errno;
        reason = error != 0 ? SaveFailureCause(error, language_)
                            : QtText(language_, TextId::SaveShortWrite)
                                  .arg(data.size())
                                  .arg(std::max<qint64>(written, 0));
        file.cancelWriting();  // the half-written temporary file goes
    } else {
        errno = 0;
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
