// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvanto --worksheet as a whole process, without a display: what it writes is the core's
// sheet, byte for byte, whatever the screen's scale and the zoom kept for the window.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <variant>

#include "lesson/LessonStateText.h"
#include "qtsurface/SheetImage.h"
#include "qtsurface/SheetPdf.h"
#include "recording/SheetSvg.h"
#include "ui/picture/SheetChoices.h"
#include "ui/settings/SettingsFile.h"
#include "ui/settings/ZoomSetting.h"
#include "worksheet/Worksheet.h"

namespace korvanto {
namespace {

// Runs the built program as a child process with --worksheet and checks its exit status, its
// standard error and the file it leaves. Each test gets a temporary folder that takes the output
// and also holds the program's configuration, and the fixture's Korvanto strips the display, scale
// and language settings from the environment. The expected bytes are made in this process, from
// the same state, by MakeWorksheet and the SVG, PDF and PNG writers. The tests also call bash,
// mkfifo, pdfinfo, pdffonts, pdftotext and pdftoppm, which must be installed.
const QStringList kSixtyAtStep300 = {"--shape", "60", "--step", "300", "--trails", "O,A,B"};

struct Ran {
    int status = -1;
    QString err;
};

class WorksheetCommandTest : public ::testing::Test {
  protected:
    // The program with no display and no settings of the user's, plus `extra` (NAME=VALUE).
    Ran Korvanto(const QStringList& arguments, const QStringList& extra = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL, LC_MESSAGES and LANGUAGE would each take precedence over LANG for messages, so
        // they must go for the LANG set below to decide the language.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                                 "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(QLatin1String(name));
        }
        environment.insert("LANG", "C.UTF-8");
        // Keeps the user's own settings out, and is where a test can store settings for the
        // program to find, as the zoom test does under config/korvanto.
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        // Applied last, so a test can bring back a variable removed above. Only the first = splits
        // name from value; later ones stay in the value.
        for (const QString& assignment : extra) {
            environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KORVANTO_PROGRAM), arguments);
        // Waits up to 60 seconds. A failure here is recorded but does not stop the test, which
        // still gets a status and the text read so far.
        EXPECT_TRUE(program.waitForFinished(60000));
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    }
    QString In(const QString& name) const { return folder.filePath(name); }
    // Gives an empty array after a failed open, with the failure recorded, so the caller's
    // comparison still runs.
    static QByteArray Read(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }
    // Gives the tool's standard output, or an empty string with a failure recorded when it does
    // not finish in time or ends with another status than 0.
    static QString Tool(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString() << " failed";
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static LessonState State(const char* text) {
        // Throws when the text does not parse, which fails the test at once.
        return std::get<LessonState>(ParseLessonState(text));
    }

    // Made anew for each test and deleted with its contents when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(WorksheetCommandTest, TheSameStateGivesTheCoresSheetWhateverTheScreensScaleAndTheZoom) {
    // A zoom kept for the window, which the worksheet must not follow.
    zoom::Store(SettingsFile(In("config/korvanto/korvanto.conf")), 2.0);
    WorksheetOptions options = FirstSheetChoices();
    options.language = *Language::OfCode("en");  // the C locale's, as the messages'
    // Must name the same shape, step and trails as kSixtyAtStep300, or the bytes cannot match.
    const Sheet sheet = MakeWorksheet(State("shape=60&step=300&trails=O,A,B"), options).sheet;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        SheetImage(sheet).save(&buffer, "PNG");
    }
    const std::pair<QString, QByteArray> formats[] = {
        {"svg", QByteArray::fromStdString(SheetSvg(sheet))},
        {"pdf", SheetPdf(sheet)},
        {"png", png}};
    for (const auto& [suffix, expected] : formats) {
        int run = 0;
        for (const QStringList& environment :
             {QStringList{}, QStringList{"QT_SCALE_FACTOR=2"}, QStringList{"QT_SCALE_FACTOR=0.5"},
              QStringList{"QT_SCALE_FACTOR=1.5", "QT_FONT_DPI=144"},
              // A platform that needs a display, and none: the worksheet needs neither.
              QStringList{"QT_QPA_PLATFORM=xcb"}}) {
            // Names run from a0 to a4 for each suffix, so no run can pass on a file left by an
            // earlier one. The suffix is also all that tells the program which format to write.
            const QString file = In(QStringLiteral("a%1.%2").arg(run++).arg(suffix));
            const Ran r = Korvanto(QStringList{"--worksheet", file} + kSixtyAtStep300, environment);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_EQ(r.err, "") << environment.join(' ').toStdString();
            // Equal bytes need writers that put nothing in the file that changes from run to run,
            // such as the time of creation.
            EXPECT_TRUE(Read(file) == expected)
                << suffix.toStdString() << " with " << environment.join(' ').toStdString();
        }
    }
}

TEST_F(WorksheetCommandTest, ThePdfsRadiusMeasuresItsCentimetresAndItsTextIsText) {
    // The 90-degree sector at the start: B and O on the ground, one radius apart.
    const QString pdf = In("question.pdf");
    const Ran r = Korvanto({"--worksheet", pdf, "--shape", "90", "--sheet", "question", "--style",
                            "bw", "--radius-cm", "3", "--language", "ja"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // A4 landscape, 297 × 210 mm, is about 842 × 595 points at 72 to the inch. No paper is named
    // in the arguments, so this is the default.
    EXPECT_TRUE(Tool("pdfinfo", {pdf})
                    .contains(QRegularExpression("Page size: +842(\\.\\d+)? x 595(\\.\\d+)? pts")));
    const QStringList fonts = Tool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    // pdffonts prints two heading lines first, so the first font is at index 2 and there must be
    // three lines before it is read.
    ASSERT_GE(fonts.size(), 3);
    EXPECT_TRUE(fonts[2].contains(QRegularExpression("\\byes\\b"))) << fonts[2].toStdString();
    const QString text = Tool("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("中心角90°・ステップ0")) << text.toStdString();
    EXPECT_TRUE(text.contains("問題"));

    constexpr int kDpi = 600;
    // About 23.6 pixels to the millimetre.
    const double perMm = kDpi / 25.4;
    // Only the top 100 mm are drawn, 2362 pixel rows; -singlefile keeps a page number out of the
    // name, so the result is page.png.
    Tool("pdftoppm", {"-png", "-gray", "-r", QString::number(kDpi), "-singlefile", "-H",
                      QString::number(std::lround(100 / 25.4 * kDpi)), pdf, In("page")});
    const QImage page = QImage(In("page.png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    const auto ink = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The ground line's rows, right of the sector, where the question leaves room for the
    // roll; just under its middle only the vertex dots on it reach: B's and O's.
    const int x = page.width() * 6 / 10;
    // The first and last inked rows of column x. They bound the ground line only while nothing
    // else is drawn in that column; both stay -1 when it has no ink.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (ink(x, y)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    ASSERT_GE(top, 0);
    // 0.45 mm is between 10 and 11 pixels below the middle of the line.
    const int row = static_cast<int>(std::lround((top + bottom) / 2.0 + 0.45 * perMm));
    std::vector<double> centres;
    // Each unbroken run of ink is one dot. The inner loop stops one pixel past it: a run from 100
    // to 104 leaves at = 105, and the centre is (100 + 105 - 1) / 2 = 102.
    for (int at = 0; at < page.width(); ++at) {
        if (ink(at, row)) {
            const int from = at;
            while (at < page.width() && ink(at, row)) {
                ++at;
            }
            centres.push_back((from + at - 1) / 2.0);
        }
    }
    ASSERT_EQ(centres.size(), 2u);
    // 30 mm is about 709 pixels here, and the tolerance of 0.2 mm nearly 5.
    EXPECT_NEAR((centres[1] - centres[0]) / perMm, 30.0, 0.2);
}

TEST_F(WorksheetCommandTest, BlackAndWhiteIsGreysWithFourDashesAndThreeMarkShapes) {
    const QString file = In("bw.svg");
    const Ran r = Korvanto({"--worksheet", file, "--shape", "60", "--step", "360", "--trails",
                            "O,A,B", "--style", "bw"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString svg = QString::fromUtf8(Read(file));
    // Takes the red, green and blue pairs apart; a colour is a grey when all three are equal.
    const QRegularExpression colour("(?:stroke|fill)=\"#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})\"");
    int colours = 0;
    for (const auto& m : colour.globalMatch(svg)) {
        ++colours;
        EXPECT_TRUE(m.captured(1) == m.captured(2) && m.captured(2) == m.captured(3))
            << m.captured(0).toStdString();
    }
    // Without a count the loop would pass on a file in which the pattern matched nothing.
    EXPECT_GT(colours, 20);
    // A solid line has no dash attribute to find, so it is entered by hand and counts as one of
    // the four.
    std::set<QString> dashes{"solid"};
    for (const auto& m : QRegularExpression("stroke-dasharray=\"([^\"]*)\"").globalMatch(svg)) {
        dashes.insert(m.captured(1));
    }
    EXPECT_GE(dashes.size(), 4u) << "solid and three dash patterns at least";
    for (const char* shape : {"<circle", "<rect", "<polygon"}) {
        EXPECT_TRUE(svg.contains(shape)) << shape;
    }
}

TEST_F(WorksheetCommandTest, AnExistingFileIsReplacedOnlyByACompleteNewOne) {
    const QString file = In("sheet.png");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old sheet");
    }
    // A file-size limit cuts the new one short: the old stays, whole, and nothing beside it.
    QProcess limited;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("LANG", "C.UTF-8");
    limited.setProcessEnvironment(environment);
    // Bash counts this limit in blocks of 1024 bytes, so writing stops at 8 KiB and the sheet must
    // be larger than that. $0 is the program and $1 the file; exec puts the program in the shell's
    // place, so the exit status is its own.
    limited.start("bash", {"-c", "ulimit -f 8 && exec \"$0\" --worksheet \"$1\"",
                           QStringLiteral(KORVANTO_PROGRAM), file});
    ASSERT_TRUE(limited.waitForFinished(60000));
    // 1 is a write that failed; a target refused beforehand gives 2, as in the next test.
    EXPECT_EQ(limited.exitCode(), 1);
    const QString said = QString::fromUtf8(limited.readAllStandardError());
    EXPECT_TRUE(said.startsWith("korvanto: Could not save “sheet.png”.")) << said.toStdString();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_EQ(Read(file), "the old sheet");
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.png"});
    // Unlimited, it is replaced.
    const Ran r = Korvanto({"--worksheet", file});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The old text does not decode as an image, so an image here means the file was replaced.
    EXPECT_FALSE(QImage(file).isNull());
}

TEST_F(WorksheetCommandTest, ATargetThatIsNoFileIsRefusedAsTheWindowRefusesIt) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.svg"));
    ASSERT_TRUE(QFile::link("/dev/null", In("device.svg")));
    // The link's target does not exist; a program that wrote through the link would create it,
    // which is checked at the end.
    ASSERT_TRUE(QFile::link(In("nowhere.pdf"), In("dangling.pdf")));
    // Opening a pipe for writing waits for a reader, so a program that opened it before looking at
    // its kind would hang until the time limit.
    ASSERT_EQ(QProcess::execute("mkfifo", {In("pipe.png")}), 0);
    const struct {
        const char* name;
        const char* said;
    } cases[] = {
        {"folder.svg", "this place cannot be written to"},
        {"device.svg", "It is not a file but a device"},
        {"dangling.pdf", "is a symbolic link to"},
        {"pipe.png", "It is not a file but a device, a pipe or a socket"},
    };
    for (const auto& c : cases) {
        const Ran r = Korvanto({"--worksheet", In(c.name)});
        EXPECT_EQ(r.status, 2) << c.name;
        // Case is ignored because a phrase may stand at the start of a sentence or inside one.
        EXPECT_TRUE(r.err.startsWith("korvanto: ") && r.err.contains(c.said, Qt::CaseInsensitive))
            << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(In("nowhere.pdf")));
    EXPECT_TRUE(QFileInfo(In("folder.svg")).isDir());
}

}  // namespace
}  // namespace korvanto
