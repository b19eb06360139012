// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/resource.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointingDevice>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>

#include "qtsurface/RasterSurface.h"
#include "recording/PictureLog.h"
#include "support/PictureCompare.h"
#include "support/WindowFixture.h"
#include "ui/picture/AboutDialog.h"
#include "ui/picture/PictureExport.h"
#include "ui/picture/PictureMenu.h"
#include "ui/picture/SaveFailure.h"

namespace korvanto {
namespace {

using testing::PixelsBeyondAntialiasing;

// Waits for the program to end, then loads the file it was told to write. A failure is recorded
// without stopping the test, and the null image returned makes the caller's own assertion stop it.
QImage Rasterise(const QString& program, const QStringList& arguments, const QString& png) {
    QProcess process;
    // The arguments go to the program as a list, with no shell between, so a path with spaces
    // needs no quoting.
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so a missing tool ends up
    // here as well as one that runs longer than a minute.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QImage(png);
}

class PictureExportTest : public testing::WindowFixture {
  protected:
    // The base fixture has already built the form when this initialiser runs; the exporter depends
    // on that order.
    PictureExportTest() : exporter(form->pictureLog(), form->surface()) {}

    PictureMenu* Menu() const { return form->findChild<PictureMenu*>(); }

    // The worksheet picture: the 60° sector at step 300 with every trail.
    void ShowSixtyDegreesAtStep300() {
        // The option is chosen before command1 decides the figure, and the slider moves last, with
        // every trail already switched on. The assertions here leave only this helper, not the
        // test that called it.
        Click(c().option1[3]);
        Click(c().command1);
        for (CheckButton* check : c().check1) {
            Click(check);
            ASSERT_TRUE(check->isChecked());
        }
        c().hScroll1->setValue(300);
        ASSERT_EQ(state().step, 300);
    }

    QString InFolder(const QString& name) const { return folder.filePath(name); }
    // Hidden files are listed too, so a temporary file left behind by a failed save shows up even
    // if its name starts with a dot. Subfolders are not listed.
    QStringList FilesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Removed with everything in it when the test ends, so each test starts with an empty folder.
    QTemporaryDir folder;
    PictureExport exporter;
};

TEST_F(PictureExportTest, CtrlCPutsTheVisiblePictureOnTheClipboard) {
    ShowSixtyDegreesAtStep300();
    // Emptied first, so that a picture left from earlier cannot stand in for the one Ctrl+C has to
    // put there.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage shown = form->surface().visiblePicture();
    ASSERT_EQ(copied.size(), shown.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown);
}

// One export format with the command line tool that turns its file back into pixels. The name
// serves both as the file name and as the source of the test's suffix.
struct VectorCase {
    const char* name;
    PictureExport::Format format;
    const char* rasteriser;
};

class VectorExportTest : public PictureExportTest,
                         public ::testing::WithParamInterface<VectorCase> {};

TEST_P(VectorExportTest, TheDrawingReplayedMatchesTheWindowsPicture) {
    ShowSixtyDegreesAtStep300();
    // The worksheet shows the window's picture where the drawing is.
    const WorksheetLayout layout = exporter.Layout();
    // The worksheet may show less than the whole surface, so both sides of the comparison are cut
    // to the rectangle the layout gives.
    const QRect crop(layout.pixelLeft, layout.pixelTop, layout.pictureWidth, layout.pictureHeight);
    const QImage shown = form->surface().visiblePicture().copy(crop);
    const QString file = InFolder(QString::fromLatin1(GetParam().name));
    // Save returns an empty string on success and otherwise the message for the user.
    ASSERT_EQ(exporter.Save(file, GetParam().format), QString());
    const QString width = QString::number(shown.width());
    const QString height = QString::number(shown.height());
    const QString png = InFolder("rendered.png");
    const QString tool = QString::fromLatin1(GetParam().rasteriser);
    // On the A4 page the picture is fitted within the margins: rendered at the resolution that
    // gives it its logical size, and cut from there.
    const double mmPerPixel = std::min((297.0 - 20) / shown.width(), (210.0 - 20) / shown.height());
    // One logical pixel becomes one rendered pixel at this resolution. A picture of 800 x 400
    // would be limited by its width: 277 / 800 = 0.34625 mm per pixel, so 25.4 / 0.34625 = 73.4
    // dpi.
    const double dpi = 25.4 / mmPerPixel;
    // The crop offsets of pdftoppm are in pixels at the chosen resolution, not in millimetres. For
    // the 800 x 400 picture the top edge lies at 10 + (190 - 138.5) / 2 = 35.75 mm, which is pixel
    // 103.
    const auto at = [&](double mm) { return QString::number(std::lround(mm / 25.4 * dpi)); };
    // An SVG is scaled straight to the wanted size, while a PDF page has to be rendered and cut.
    // With -singlefile pdftoppm adds .png to the output name itself, so it is given "rendered" and
    // the result is read from rendered.png.
    const QImage rendered =
        GetParam().format == PictureExport::Format::Svg
            ? Rasterise(tool, {"-w", width, "-h", height, "-o", png, file}, png)
            : Rasterise(tool,
                        {"-png", "-r", QString::number(dpi), "-x",
                         at(10 + (277 - shown.width() * mmPerPixel) / 2), "-y",
                         at(10 + (190 - shown.height() * mmPerPixel) / 2), "-W", width, "-H",
                         height, "-singlefile", file, InFolder("rendered")},
                        png);
    // Stops here when the tool failed, since a null image has no size; the pixel comparison needs
    // two images of one size.
    ASSERT_EQ(rendered.size(), shown.size());
    EXPECT_EQ(PixelsBeyondAntialiasing(shown, rendered, 24), 0);
    // The comparison sees a difference of a few degrees of roll.
    c().hScroll1->setValue(297);
    // Same crop and same tolerance as the comparison that found no difference, so the zero above
    // cannot come from a measure too lenient to notice anything.
    EXPECT_GT(PixelsBeyondAntialiasing(form->surface().visiblePicture().copy(crop), rendered, 24),
              100);

    // Drawn, not a picture of pixels inside a vector file.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    // Both searches run for both formats; the one meant for the other format simply finds nothing.
    // In a PDF the search works on the raw bytes because an image's dictionary stays readable even
    // where its data is compressed.
    EXPECT_FALSE(content.contains("<image")) << "an SVG with pixels in it";
    EXPECT_FALSE(content.contains("/Subtype /Image")) << "a PDF with pixels in it";
}

// The test suffix drops the first ten characters, "worksheet.", which leaves "svg" and "pdf"; a
// file name with another stem would need another count, as a dot is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Formats, VectorExportTest,
    ::testing::Values(VectorCase{"worksheet.svg", PictureExport::Format::Svg, "rsvg-convert"},
                      VectorCase{"worksheet.pdf", PictureExport::Format::Pdf, "pdftoppm"}),
    [](const auto& info) { return std::string(info.param.name).substr(10); });

TEST_F(PictureExportTest, TheLogReplaysTheWindowsPictureExactly) {
    const auto expectReplayed = [&](const char* when) {
        // The surface is made anew on each call at the form's present size, so the check after the
        // resize compares pictures of the new size. Nothing drawn for an earlier check can hide a
        // call missing from the log.
        RasterSurface replayed(form->surface().size(), 1.0, RasterSurface::Redraw::Everything);
        form->pictureLog().Replay(replayed);
        EXPECT_EQ(replayed.visiblePicture(), form->surface().visiblePicture()) << when;
    };
    expectReplayed("at start-up");
    PressAt(12, 4);
    for (int degrees = 1; degrees <= 40; ++degrees) {
        // Points on the circle of radius 2 about (2, 0), one degree apart, from near (4, 0) to
        // about (3.53, 1.29). The many small moves make the window redraw again and again, and the
        // log has to end at the same picture.
        MoveTo(2 + 2 * std::cos(degrees * 3.14159265358979 / 180),
               2 * std::sin(degrees * 3.14159265358979 / 180));
    }
    ReleaseAt(0, 0);
    expectReplayed("after a drag");
    ShowSixtyDegreesAtStep300();
    expectReplayed("decided, at step 300 with every trail");
    Click(c().command3);
    expectReplayed("after a reset");
    form->resize(900, 500);
    expectReplayed("after a resize");
}

TEST_F(PictureExportTest, APngIsTheWorksheetsPicture) {
    ShowSixtyDegreesAtStep300();
    ASSERT_EQ(exporter.Save(InFolder("worksheet.png"), PictureExport::Format::Png), QString());
    // PNG loses nothing, so the pixels must be equal. The loaded image may have another pixel
    // format than the one in memory, hence the conversion of both.
    EXPECT_EQ(QImage(InFolder("worksheet.png")).convertToFormat(QImage::Format_RGB32),
              exporter.WorksheetImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureExportTest, AFolderThatCannotBeWrittenReportsAndLeavesNothing) {
    // A path through a regular file fails for root too, where a read-only mode would not.
    QFile plain(InFolder("notes.txt"));
    // Opening for writing is enough to create the file, empty.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const auto format :
         {PictureExport::Format::Png, PictureExport::Format::Svg, PictureExport::Format::Pdf}) {
        // The name ends in .pdf for all three formats: the format comes from the argument, and the
        // message has to name the file as it was given.
        const QString problem = exporter.Save(InFolder("notes.txt/worksheet.pdf"), format);
        EXPECT_TRUE(problem.contains("「worksheet.pdf」を保存できませんでした"))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains("書き込めません")) << problem.toStdString();
    }
    // Only the file made above remains, with no partial or temporary one beside it.
    EXPECT_EQ(FilesInFolder(), QStringList{"notes.txt"});
}

// Each says in Japanese what happened, with no English text of the system's in it.
TEST_F(PictureExportTest, AFailedSaveSaysItsCauseInJapanese) {
    QFile plain(InFolder("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A folder now holds the very name the last case wants to save under.
    ASSERT_TRUE(QDir(InFolder("")).mkdir("worksheet.png"));
    const std::pair<QString, const char*> cases[] = {
        {InFolder("notes.txt/worksheet.png"), "保存先がフォルダーではありません"},
        {InFolder("no such folder/worksheet.png"), "保存先のフォルダーがありません"},
        {InFolder("worksheet.png"), "同じ名前のフォルダーがあります"},
    };
    for (const auto& [path, cause] : cases) {
        const QString problem = exporter.Save(path, PictureExport::Format::Png);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(cause))) << problem.toStdString();
        // The file name is the one piece of Latin text allowed, so it is taken out first; any
        // letter still there would be from a message of the system.
        EXPECT_FALSE(
            QString(problem).remove("worksheet.png").contains(QRegularExpression("[A-Za-z]")))
            << problem.toStdString();
    }
    // Each code must have a Japanese text of its own or a general one, but never an empty cause.
    for (const int error : {EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, ENOSPC, EDQUOT, EFBIG,
                            ENAMETOOLONG, EIO, EBUSY}) {
        const QString cause = SaveFailureCause(error);
        EXPECT_FALSE(cause.isEmpty()) << error;
        EXPECT_FALSE(cause.contains(QRegularExpression("[A-Za-z]"))) << cause.toStdString();
    }
    EXPECT_EQ(SaveFailureCause(EACCES), QStringLiteral("書き込みが許可されていません"));
    EXPECT_EQ(SaveFailureCause(EROFS), QStringLiteral("読み取り専用の場所です"));
    EXPECT_EQ(SaveFailureCause(ENOSPC), QStringLiteral("空き容量が足りません"));
    // A file size limit reports EFBIG, and the test with the 2 KB limit expects the full disk
    // wording for it.
    EXPECT_EQ(SaveFailureCause(EFBIG), SaveFailureCause(ENOSPC)) << "a limit reads as a full disk";
}

TEST_F(PictureExportTest, AFailedSaveSpeaksTheWindowsLanguage) {
    ShowSixtyDegreesAtStep300();
    const Language english = *Language::OfCode("en");
    // Applies to the messages of later saves; SaveFailureCause takes the language as an argument
    // of its own instead.
    exporter.setLanguage(english);
    const QString problem =
        exporter.Save(InFolder("no such folder/worksheet.png"), PictureExport::Format::Png);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Could not save “worksheet.png”.")))
        << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("the folder does not exist")))
        << problem.toStdString();
    for (const int error : {EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, ENOSPC, EDQUOT, EFBIG,
                            ENAMETOOLONG, EIO, EBUSY}) {
        const QString cause = SaveFailureCause(error, english);
        // The ranges cover hiragana, katakana and the common Chinese characters, so a text left
        // untranslated is found whichever script it uses.
        EXPECT_FALSE(cause.contains(QRegularExpression("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]")))
            << cause.toStdString();
    }
    // EBUSY gets the general wording, with its number filled in: where EBUSY is 16 the text ends
    // in "(number 16)".
    EXPECT_EQ(SaveFailureCause(EBUSY, english),
              QStringLiteral("an error of unknown cause (number %1)").arg(EBUSY));
}

TEST_F(PictureExportTest, AFullDiskReportsAndLeavesNoPartialFile) {
    ShowSixtyDegreesAtStep300();
    // Files may grow to 2 KB: writes beyond fail as on a full disk, for root too.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets the
    // write fail with EFBIG, which the program can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit goes down. The hard limit stays as it was, so the old value can be put
    // back without special rights.
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString problems[3];
    int i = 0;
    for (const auto& [name, format] : {std::pair{"worksheet.png", PictureExport::Format::Png},
                                       {"worksheet.svg", PictureExport::Format::Svg},
                                       {"worksheet.pdf", PictureExport::Format::Pdf}}) {
        // The messages are kept and checked later, because the limit holds for the whole process,
        // including a test report written to a file. It is lifted before any of these expectations
        // can print.
        problems[i++] = exporter.Save(InFolder(name), format);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    for (const QString& problem : problems) {
        EXPECT_TRUE(problem.contains("保存できませんでした")) << problem.toStdString();
        EXPECT_TRUE(problem.contains("ファイルは作られていません")) << problem.toStdString();
        EXPECT_TRUE(problem.contains("空き容量が足りません")) << problem.toStdString();
    }
    // Covers all three formats at once: whatever was written before the limit was reached must be
    // gone again.
    EXPECT_EQ(FilesInFolder(), QStringList{});
}

TEST_F(PictureExportTest, PrintingFitsThePictureToThePage) {
    ShowSixtyDegreesAtStep300();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(InFolder("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    exporter.Print(printer);

    // On a portrait A4 page the wide picture spans the printable width, centred in height; its
    // ground reaches from edge to edge and down to its bottom, the sky above is white.
    const QImage page = Rasterise(
        "pdftoppm", {"-png", "-r", "30", "-singlefile", InFolder("printed.pdf"), InFolder("page")},
        InFolder("page.png"));
    ASSERT_FALSE(page.isNull());
    // Starts as a null rectangle, and uniting with that gives the other one, so the first coloured
    // pixel sets the box and the rest widen it.
    QRect drawn;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    // At 30 dpi a millimetre is 1.18 pixels: the left margin ends at 11.8 and the 190 mm of
    // printable width make 224.4 pixels. The tolerance of 1.5 pixels leaves room for rounding at
    // so coarse a resolution.
    const double pixelsPerMm = 30 / 25.4;
    const double width = (210 - 2 * 10) * pixelsPerMm;
    const QSizeF picture = exporter.LogicalSize();
    const double height = width * picture.height() / picture.width();
    EXPECT_NEAR(drawn.left(), 10 * pixelsPerMm, 1.5);
    // QRect's right and bottom name the last pixel inside, so one is added to get the edge itself.
    EXPECT_NEAR(drawn.right() + 1, 10 * pixelsPerMm + width, 1.5);
    EXPECT_NEAR(drawn.bottom() + 1, page.height() / 2.0 + height / 2, 1.5);
    // Only a lower bound: the white sky cannot be told from the paper, so the first coloured pixel
    // lies below the picture's real top.
    EXPECT_GT(drawn.top(), page.height() / 2.0 - height / 2);
    QFile written(InFolder("printed.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("/Subtype /Image")) << "printed as pixels";
}

TEST_F(PictureExportTest, ARightClickOnThePictureOpensTheMenuButNotOnAControl) {
    const QPoint onButton = c().command1->rect().center();
    QContextMenuEvent onControl(QContextMenuEvent::Mouse, onButton,
                                c().command1->mapToGlobal(onButton));
    // Qt passes an ignored context menu event on to the parent widget, so this also covers the way
    // by which a click on the button could reach the form.
    QApplication::sendEvent(c().command1, &onControl);
    EXPECT_FALSE(Menu()->menu()->isVisible());

    const QPoint free = PixelOf(12, 3).toPoint();
    QContextMenuEvent onPicture(QContextMenuEvent::Mouse, free, form->mapToGlobal(free));
    QApplication::sendEvent(form.get(), &onPicture);
    ASSERT_TRUE(Menu()->menu()->isVisible());
    QStringList texts;
    for (QAction* action : Menu()->menu()->actions()) {
        if (!action->isSeparator()) {
            // An action without a shortcut leaves the joining space at the end, as in the expected
            // "言語 / Language " entry.
            texts << action->text() + " " + action->shortcut().toString();
        }
    }
    // Comparing whole lists fixes the order of the entries as well as their texts and keys, so a
    // new action has to be added here in its place.
    EXPECT_EQ(texts,
              (QStringList{"画像をコピー Ctrl+C", "図をコピー Ctrl+Shift+C",
                           "この状態を開くコマンドをコピー Ctrl+Shift+L", "画像を保存… Ctrl+S",
                           "印刷… Ctrl+P", "全画面表示 F11", "拡大 Ctrl+=", "縮小 Ctrl+-",
                           "100% Ctrl+0", "解説 F2", "ステップへ移動… Ctrl+G",
                           "このプログラムについて F1", "言語 / Language "}));
    Menu()->menu()->hide();
}

TEST_F(PictureExportTest, AFingerHeldStillOpensTheMenuAndADragDoesNot) {
    // The caller owns the device the function returns, hence the unique_ptr.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* finger = device.get();
    // Taken from the platform's settings, so the waits below outlast the hold time wherever the
    // test runs.
    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();

    // Dragging A around: no menu, the figure follows.
    const QPoint a = PixelOf(4, 0.05).toPoint();
    // Each touchEvent statement sends its event when the temporary sequence is destroyed at the
    // end of the statement, so press, moves and release arrive one by one.
    QTest::touchEvent(form.get(), finger).press(0, a, form.get());
    for (int degrees = 1; degrees <= 30; ++degrees) {
        const double t = degrees * 3.14159265358979 / 180;
        QTest::touchEvent(form.get(), finger)
            .move(0, PixelOf(2 + 2 * std::cos(t), 2 * std::sin(t)).toPoint(), form.get());
    }
    // The finger now rests longer than the hold time after moving; a touch that has become a drag
    // must not open the menu even then.
    QTest::qWait(hold + 200);
    EXPECT_FALSE(Menu()->menu()->isVisible());
    QTest::touchEvent(form.get(), finger).release(0, PixelOf(3.7, 1.0).toPoint(), form.get());
    // Without this the missing menu would prove little, as a touch that was never taken for a drag
    // might not have moved A.
    EXPECT_NE(state().figure, DefaultFigure());

    const QPoint free = PixelOf(12, 3).toPoint();
    QTest::touchEvent(form.get(), finger).press(0, free, form.get());
    QTest::qWait(hold + 200);
    // Checked while the finger is still down: the menu has to come from the holding, not from the
    // release.
    EXPECT_TRUE(Menu()->menu()->isVisible());
    Menu()->menu()->hide();
    QTest::touchEvent(form.get(), finger).release(0, free, form.get());
}

TEST_F(PictureExportTest, F11GoesFullScreenWithAResetAndEscLeaves) {
    Click(c().command1);
    // Deciding hides command1, so its return further down is the sign that the form was reset.
    ASSERT_FALSE(c().command1->isVisible());
    QTest::keyClick(form.get(), Qt::Key_F11);
    // The window system changes the state in its own time, so the test polls instead of reading it
    // right after the key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isFullScreen(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return c().command1->isVisible(); }))
        << "a change of size returns to the initial screen";
    // The menu's tick has to follow the window's state, here after a key press and below after
    // Esc, which does not go through the same key.
    EXPECT_TRUE(Menu()->fullScreenAction()->isChecked());
    EXPECT_TRUE(c().command1->isVisible()) << "a change of size returns to the initial screen";
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isFullScreen(); }));
    EXPECT_FALSE(Menu()->fullScreenAction()->isChecked());
    QTest::keyClick(form.get(), Qt::Key_Escape);  // Esc outside full screen does nothing
    EXPECT_FALSE(form->isFullScreen());
}

TEST_F(PictureExportTest, F1ShowsTheNameVersionLicenceAndAGuide) {
    QTest::keyClick(form.get(), Qt::Key_F1);
    // Has to hold before the dialog is used; a null pointer would crash the lines that follow.
    ASSERT_NE(Menu()->aboutDialog(), nullptr);
    EXPECT_TRUE(Menu()->aboutDialog()->isVisible());
    const QString text = Menu()->aboutDialog()->findChild<QLabel*>()->text();
    // The version is joined to the name at compile time, as adjacent string literals, so the text
    // is checked against the version this test was built with.
    for (const char* needed : {"Korvanto " KORVANTO_VERSION, "GPL-3.0-or-later", "扇形の決定",
                               "点Ａをマウスまたは指でドラッグ", "全画面表示は形を決める前に"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(needed))) << needed;
    }
    Menu()->aboutDialog()->close();
}

// The guide names every key of the menu, in each language.
TEST_F(PictureExportTest, TheAboutBoxListsEveryShortcutOfTheMenu) {
    QStringList keys;
    for (const QAction* action : Menu()->menu()->actions()) {
        if (!action->shortcut().isEmpty()) {
            // PortableText gives the same spelling on every platform and in every locale, which
            // the search in the guide's text needs.
            keys << action->shortcut().toString(QKeySequence::PortableText);
        }
    }
    // Makes sure that keys were collected at all, and in the expected spelling; with an empty list
    // the loops below would pass without checking anything.
    ASSERT_TRUE(keys.contains(QStringLiteral("Ctrl+="))) << keys.join(" ").toStdString();
    // Asks the dialog for its text in each language directly, so no window has to be opened or
    // switched over.
    for (int i = 0; i < Language::Count(); ++i) {
        const QString text = AboutDialog::Text(Language::At(i));
        for (const QString& key : keys) {
            EXPECT_TRUE(text.contains(key))
                << key.toStdString() << " in " << Language::At(i).code();
        }
    }
}

}  // namespace
}  // namespace korvanto
