// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the picture in each format as a whole process run under a file-size limit far below
// the picture's size (`ulimit -f 1`). Exits with status 0 only if every save failed with the
// message of a full disk, left no file behind and the program ran on to its end; the signal
// that such a write raises would otherwise end it.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "ui/picture/PictureExport.h"
#include "ui/window/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvanto::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window never appeared\n");
        return 1;
    }
    form.controls().command1->click();
    QTemporaryDir folder;
    const korvanto::PictureExport exporter(form.pictureLog(), form.surface());
    int failures = 0;
    for (const auto& [name, format] :
         {std::pair{"worksheet.png", korvanto::PictureExport::Format::Png},
          {"worksheet.svg", korvanto::PictureExport::Format::Svg},
          {"worksheet.pdf", korvanto::PictureExport::Format::Pdf}}) {
        const QString problem = exporter.Save(folder.filePath(name), format);
        std::printf("%s: %s\n", name, problem.isEmpty() ? "saved" : qPrintable(problem));
        failures += !problem.contains(QStringLiteral("空き容量が足りません"));
    }
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    if (!left.isEmpty()) {
        std::printf("left behind: %s\n", qPrintable(left.join(", ")));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
