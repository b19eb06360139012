// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsurface/SheetPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "qtsurface/SheetPainter.h"

namespace korvanto {

namespace {

constexpr int kPdfDotsPerInch = 1200;

// Qt 6.4 writes the time of writing into the document's information as its only part that
// changes from run to run, and has no way to leave it out or set it. Blanked with spaces, the
// entry goes and every offset in the file stays where it was.
void DropCreationDate(QByteArray& pdf) {
    const QByteArray key = "/CreationDate (";
    const qsizetype at = pdf.indexOf(key);
    if (at < 0) {
        return;
    }
    const qsizetype end = pdf.indexOf(')', at + key.size());
    if (end < 0 || pdf.mid(at + key.size(), 2) != "D:") {
        return;
    }
    for (qsizetype i = at; i <= end; ++i) {
        pdf[i] = ' ';
    }
}

}  // namespace

QByteArray SheetPdf(const Sheet& sheet) {
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Korvanto"));
        pdf.setTitle(QString::fromStdString(sheet.title));
        pdf.setResolution(kPdfDotsPerInch);
        const bool landscape = sheet.width > sheet.height;
        const QSizeF portrait =
            landscape ? QSizeF(sheet.height, sheet.width) : QSizeF(sheet.width, sheet.height);
        const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        pdf.setPageLayout(QPageLayout(size,
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return {};
        }
        // Noto Sans CJK JP draws 心 and the radical ⼼ with one glyph, and Qt names a glyph in the
        // PDF by the first character that has it: a search for 中心角 would miss. IPAPGothic
        // keeps them apart.
        PaintSheet(sheet, painter, kPdfDotsPerInch / 25.4, {QStringLiteral("IPAPGothic")});
        if (!painter.end()) {
            return {};
        }
    }
    DropCreationDate(data);
    return data;
}

}  // namespace korvanto
