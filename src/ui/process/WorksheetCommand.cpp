// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/process/WorksheetCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <ostream>

#include "ui/picture/PictureExport.h"
#include "ui/picture/SaveTarget.h"
#include "ui/settings/QtText.h"
#include "ui/window/JapaneseFonts.h"

namespace korvanto {

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// A message of the window's, which may take several lines, as one line of a command's: lines
// that end in a Japanese full stop run on without a space.
std::string OneLine(const QString& message) {
    const QStringList lines = message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString line;
    for (const QString& each : lines) {
        if (!line.isEmpty() && !line.endsWith(QChar(0x3002))) {
            line += QLatin1Char(' ');
        }
        line += each;
    }
    return line.toStdString();
}

// The variables by which a screen's scale or resolution would reach the fonts and pictures.
constexpr const char* kScreenVariables[] = {
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_FONT_DPI",
    "QT_USE_PHYSICAL_DPI",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
};

// What Qt says of its own set-up (no XDG_RUNTIME_DIR for a user without a session, say)
// concerns no worksheet: the command says only what it did not do, in its own words.
void KeepQtsNotesToItself(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs((message.toStdString() + "\n").c_str(), stderr);
    }
}

}  // namespace

int WriteWorksheet(const WorksheetJob& job, const LessonState& state, std::ostream& err,
                   Language language) {
    const Worksheet worksheet = MakeWorksheet(state, job.options);
    if (!worksheet.fits) {
        WorksheetOptions said = job.options;
        said.language = language;
        const std::string message = DoesNotFitMessage(worksheet, said);
        // A Japanese sentence ends in its own full stop, with no space after it.
        const bool japanese = message.ends_with("\u3002");
        err << "korvanto: " << message << (japanese ? "" : " ")
            << FillIn(Text(language, TextId::CommandLineTryRadius),
                      {Centimetres(worksheet.largestRadiusMm)})
            << "\n";
        return kUsageError;
    }
    const QString path = QFile::decodeName(job.path.c_str());
    const SaveTarget target = JudgeSaveTarget(path, language);
    if (target.verdict == SaveTarget::Verdict::Refuse) {
        err << "korvanto: " << OneLine(target.message) << "\n";
        return kUsageError;
    }
    if (target.verdict == SaveTarget::Verdict::AskFirst) {
        err << OneLine(QString::fromStdString(
                   FillIn(Text(language, TextId::CommandLineThroughLink),
                          {job.path, QFileInfo(path).symLinkTarget().toStdString()})))
            << "\n";
        return kUsageError;
    }
    std::unique_ptr<QGuiApplication> application;
    if (job.format != PictureExport::Format::Svg) {
        for (const char* name : kScreenVariables) {
            qunsetenv(name);
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepQtsNotesToItself);
        static int argc = 1;
        static char name[] = "korvanto";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
        // The faces the window's labels take, so that the PNG is the window's drawing.
        InstallJapaneseFontSubstitutes();
    }
    const QString problem = PictureExport::WriteSheet(path, job.format, worksheet.sheet, language);
    if (!problem.isEmpty()) {
        err << "korvanto: " << OneLine(problem) << "\n";
        return kWriteError;
    }
    return 0;
}

}  // namespace korvanto
