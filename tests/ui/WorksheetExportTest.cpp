// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "lesson/LessonStateText.h"
#include "qtsurface/RasterSurface.h"
#include "qtsurface/SheetImage.h"
#include "qtsurface/SheetPdf.h"
#include "recording/SheetSvg.h"
#include "recording/WorksheetPicture.h"
#include "recording/WorksheetTitle.h"
#include "support/DecidedShape.h"
#include "support/PictureCompare.h"
#include "support/WindowFixture.h"
#include "ui/picture/CaptionChoice.h"
#include "ui/picture/PictureExport.h"
#include "ui/picture/PictureMenu.h"
#include "ui/picture/SheetChoices.h"
#include "worksheet/Worksheet.h"

namespace korvanto {
namespace {

using testing::PixelsBeyondAntialiasing;

// Runs the tool and blocks until it ends, then returns its standard output read as UTF-8. A
// failure is recorded without stopping the test: the caller gets an empty string and goes on, so
// callers that need the output check it themselves.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait comes first because the exit code means something only for a process that has
    // ended. It is false when the program could not start or still runs after 60000 ms, one
    // minute.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bounding box of the pixels that are not white.
QRect Drawn(const QImage& image) {
    // Starts as a null rectangle. Uniting it with the first pixel gives that pixel's own box, and
    // an image that is white all over returns the null one, for which isEmpty() is true.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so only the colour counts. A wholly transparent pixel
            // of value 0 therefore counts as drawn.
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) {
                // QRect's right and bottom are the last pixels inside it: drawn columns 3 and 7
                // give left 3, right 7 and width 5. The margin checks below count on this.
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

class WorksheetExportTest : public testing::WindowFixture {
  protected:
    // Reads `form` while the members are being built, so the base class's constructor must already
    // have made the window; SetUp would be too late. The exporter works from this window's own
    // picture log and surface.
    WorksheetExportTest() : exporter(form->pictureLog(), form->surface()) {}

    // Brings the window to the state most tests start from: the fourth option chosen and
    // confirmed, every box of check1 clicked once, the step bar at 300. The clicks toggle, so a
    // second call in the same test would not leave the boxes as the first did.
    void ShowSixtyDegreesAtStep300() {
        Click(c().option1[3]);
        Click(c().command1);
        for (CheckButton* check : c().check1) {
            Click(check);
        }
        c().hScroll1->setValue(300);
        // A failed ASSERT in a helper leaves only the helper. The test that called it still goes
        // on, with the failure recorded.
        ASSERT_EQ(state().step, 300);
    }

    // Only makes the path; the file exists once something has been saved there.
    QString InFolder(const QString& name) const { return folder.filePath(name); }
    WorksheetTitle Title() const { return form->findChild<PictureMenu*>()->Title(); }

    // Removed with all it holds when the fixture is destroyed, so each test starts with an empty
    // folder and may reuse file names.
    QTemporaryDir folder;
    PictureExport exporter;
};

TEST_F(WorksheetExportTest, TheTitleNamesTheShapeAndTheStep) {
    EXPECT_EQ(Title().caption, "中心角180°・ステップ0");
    EXPECT_EQ(Title().fileStem, "korvanto-180deg-step0");
    ShowSixtyDegreesAtStep300();
    EXPECT_EQ(Title().caption, "中心角60°・ステップ300");
    EXPECT_EQ(Title().fileStem, "korvanto-60deg-step300");
    // After a roll to the end, the step on screen, not the loops' counter.
    c().hScroll2->setValue(0);
    Click(c().command2);
    // The roll must have reached its end by the time the click returns, otherwise the caption
    // below would be read at a step on the way.
    ASSERT_EQ(c().hScroll1->value(), 360);
    EXPECT_EQ(Title().caption, "中心角60°・ステップ360");
}

TEST_F(WorksheetExportTest, TheCaptionSpeaksTheWindowsLanguageAndTheFileNameStaysTheSame) {
    ShowSixtyDegreesAtStep300();
    form->setLanguage(*Language::OfCode("en"));
    EXPECT_EQ(Title().caption, "Central angle 60° · step 300");
    EXPECT_EQ(Title().fileStem, "korvanto-60deg-step300");
}

TEST_F(WorksheetExportTest, TheCropHoldsTheDrawingWithAStripOfGroundAndAWhiteMargin) {
    // Step 0 is the start screen, before any shape is confirmed; step 300 has the sixty-degree
    // shape with its trails. The order matters, since the second pass changes the window for good.
    for (const int step : {0, 300}) {
        if (step == 300) {
            ShowSixtyDegreesAtStep300();
        }
        // Asked for again in each pass, because the crop follows what is drawn at that moment.
        const WorksheetLayout layout = exporter.Layout();
        const QImage shown = form->surface().visiblePicture();
        const QRect crop(layout.pixelLeft, layout.pixelTop, layout.pictureWidth,
                         layout.pictureHeight);
        ASSERT_TRUE(shown.rect().contains(crop)) << step;
        // Everything outside the crop is sky or ground; what is drawn on the sky lies inside.
        const int ground = static_cast<int>(PixelOf(0, 0).y()) - 2;
        // Stops two rows short of the row of world y = 0, so the ground line is not taken for a
        // drawing. If that row is 200, `ground` is 198 and rows 0 to 197 are searched.
        QImage sky = shown.copy(0, 0, shown.width(), ground);
        const QRect drawnOnSky = Drawn(sky);
        EXPECT_TRUE(crop.contains(drawnOnSky)) << step;
        // The difference is the number of blank rows: a crop from row 40 with the first ink in row
        // 48 has exactly the 8 that are asked for.
        EXPECT_GE(drawnOnSky.top() - crop.top(), 8) << "a margin above";
        EXPECT_GE(drawnOnSky.left() - crop.left(), 8) << "a margin to the left";
        EXPECT_GE(crop.right() - drawnOnSky.right(), 8) << "a margin to the right";
        // The ground line and a strip of the ground, not all of it.
        EXPECT_GT(crop.bottom(), ground + 12);
        // Leaves at least 20 rows of the window's ground below the crop, which together with the
        // check above bounds the strip from both sides.
        EXPECT_LT(crop.bottom(), shown.height() - 20);
        EXPECT_LT(crop.width() * crop.height(), shown.width() * shown.height() / 2) << step;
    }
}

TEST_F(WorksheetExportTest, TheSavedPngIsAFreshRenderingAtRatio3OfTheCrop) {
    ShowSixtyDegreesAtStep300();
    // Success is an empty string. Comparing with it, rather than testing for emptiness, prints
    // whatever text came back when the save fails.
    ASSERT_EQ(exporter.Save(InFolder("worksheet.png"), PictureExport::Format::Png), QString());
    const QImage saved = QImage(InFolder("worksheet.png")).convertToFormat(QImage::Format_RGB32);
    const WorksheetLayout layout = exporter.Layout();
    ASSERT_EQ(saved.size(), QSize(layout.width(), layout.height()) * 3);
    // At 288 dpi: in a document as large as on the screen.
    EXPECT_NEAR(saved.dotsPerMeterX(), 3 * 3780, 3);

    // The whole window's picture drawn by the lesson itself at ratio 3, then cut.
    testing::DecidedRaster fresh(form->surface().size(), 3.0, RasterSurface::Redraw::Everything, 3,
                                 true);
    fresh.ShowStep(300);
    // The surface's picture is in device pixels and the layout in logical ones, so all four
    // numbers of the crop are multiplied by its ratio, 3.
    const QImage cut = fresh.WithRaster::surface.visiblePicture().copy(
        layout.pixelLeft * 3, layout.pixelTop * 3, layout.pictureWidth * 3,
        layout.pictureHeight * 3);
    // The two pictures come by different ways, one drawn by the lesson and one by the exporter, so
    // a plain equality would trip over the shading of edges.
    EXPECT_EQ(PixelsBeyondAntialiasing(cut, saved, 24), 0);
    // Not an upscale of the screen's pixels: edges three times as fine.
    QImage upscaled =
        form->surface()
            .visiblePicture()
            .copy(layout.pixelLeft, layout.pixelTop, layout.pictureWidth, layout.pictureHeight)
            .scaled(saved.size());
    // scaled() without a mode repeats the nearest pixel, so an upscale is made of 3 by 3 blocks. A
    // picture saved that way would match it and fail here.
    EXPECT_GT(DifferingPixels(upscaled, saved), 1000);
}

TEST_F(WorksheetExportTest, TheCaptionLineGoesUnderThePictureWhole) {
    ShowSixtyDegreesAtStep300();
    const std::string caption = Title().caption;
    // A copy of its own, taken before the exports, so that the last check can tell whether making
    // them touched the window's picture.
    const QImage onScreen = form->surface().visiblePicture().copy();
    const QImage without = exporter.WorksheetImage();
    const QImage with = exporter.WorksheetImage(caption);
    const WorksheetLayout layout = exporter.Layout(caption);
    ASSERT_GT(layout.captionHeight, 0);
    ASSERT_EQ(with.height(), layout.height() * 3);
    // The caption may need more room than the picture and widen the sheet, so the width has only a
    // lower bound. The exact comparison of the picture part is made only when the widths agree.
    ASSERT_GE(with.width(), without.width());
    // The picture above it is unchanged where the widths agree.
    if (with.width() == without.width()) {
        EXPECT_EQ(with.copy(0, 0, with.width(), without.height()), without);
    }
    // The caption is ink on white below the picture, clear of every edge (not cut off).
    const QImage line =
        with.copy(0, without.height(), with.width(), with.height() - without.height());
    const QRect ink = Drawn(line);
    // Must come before the edge checks: a null rectangle has right and bottom at -1, which would
    // pass two of them with no caption drawn at all.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.left(), 0);
    EXPECT_LT(ink.right(), line.width() - 1);
    EXPECT_GT(ink.top(), 0);
    EXPECT_LT(ink.bottom(), line.height() - 1);
    // Never on the screen.
    EXPECT_EQ(form->surface().visiblePicture(), onScreen);
}

TEST_F(WorksheetExportTest, TheSvgIsSizedInMillimetresWithTextAndMatchesThePicture) {
    ShowSixtyDegreesAtStep300();
    const QString file = InFolder("worksheet.svg");
    ASSERT_EQ(exporter.Save(file, PictureExport::Format::Svg), QString());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(written.readAll());
    const WorksheetLayout layout = exporter.Layout();
    // Gives a length as the SVG's header should write it: pixels at 96 to the inch, in
    // millimetres, rounded to three decimals, without trailing zeros. 100 pixels are 26.458, 120
    // are 31.75 rather than 31.750, and 480 are 127, the point going with its zeros.
    const auto mm = [](int pixels) {
        return QString::number(std::llround(pixels * 25.4 / 96 * 1000) / 1000.0, 'f', 3)
            .remove(QRegularExpression("\\.?0+$"));
    };
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1mm\" height=\"%2mm\"")
                                 .arg(mm(layout.width()), mm(layout.height()))))
        << svg.left(400).toStdString();
    // The letters must stay text in a named font and, as the last of these checks says, no bitmap
    // may be embedded, so the file can be scaled and edited.
    EXPECT_TRUE(svg.contains(">O</text>"));
    EXPECT_TRUE(svg.contains("font-family=\"メイリオ, Meiryo"));
    EXPECT_FALSE(svg.contains("<image"));

    const QString png = InFolder("rendered.png");
    // Rendered at one pixel per layout pixel, so the result can be compared with the raster below
    // without scaling. If the tool fails, no image is written and the size check stops the test.
    RunTool("rsvg-convert", {"-w", QString::number(layout.width()), "-h",
                             QString::number(layout.height()), "-o", png, file});
    // A second drawing of the same picture log, straight to pixels. It is the reference for what
    // the SVG should look like.
    RasterSurface fresh(QSize(layout.width(), layout.height()), 1.0,
                        RasterSurface::Redraw::Everything);
    DrawWorksheet(form->pictureLog(), layout, fresh);
    fresh.BringUpToDate();
    const QImage rendered = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.size(), fresh.visiblePicture().size());
    EXPECT_EQ(PixelsBeyondAntialiasing(fresh.visiblePicture(), rendered, 24), 0);
    // The window's own picture, cut, is the same beyond anti-aliasing.
    const QImage cut = form->surface().visiblePicture().copy(
        layout.pixelLeft, layout.pixelTop, layout.pictureWidth, layout.pictureHeight);
    EXPECT_EQ(PixelsBeyondAntialiasing(cut, rendered, 24), 0);
}

TEST_F(WorksheetExportTest, TheSvgIsTheOneThePageWritesForTheSameLesson) {
    // The page's SVG is checked against the same native writer in the web tests.
    ShowSixtyDegreesAtStep300();
    // The arguments are the same numbers the helper above uses: option 3 and step 300. The
    // writer's path comes from the build.
    const QString native = RunTool(QStringLiteral(KORVANTO_WORKSHEET_WRITER), {"3", "300"});
    // Without this a writer that failed would be compared as an empty text, and the message would
    // point at the wrong side.
    ASSERT_FALSE(native.isEmpty());
    EXPECT_EQ(QString::fromUtf8(exporter.WorksheetSvg(Title().caption)), native);
}

TEST_F(WorksheetExportTest, ThePdfIsOneA4LandscapePageWithThePictureFittedInItsMargins) {
    ShowSixtyDegreesAtStep300();
    const QString file = InFolder("worksheet.pdf");
    ASSERT_EQ(exporter.Save(file, PictureExport::Format::Pdf, Title().caption), QString());
    const QString info = RunTool("pdfinfo", {file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\\n"))) << info.toStdString();
    // A4 landscape in points: 297 mm / 25.4 * 72 is 841.9 and 210 mm gives 595.3, which the tool
    // shows rounded.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +842 x 595 pts \\(A4\\)")))
        << info.toStdString();

    // 30 dpi is enough to place the drawing: the page comes out at about 351 by 248 pixels. With
    // -singlefile the tool adds no page number, so the name is page.png.
    RunTool("pdftoppm", {"-png", "-r", "30", "-singlefile", file, InFolder("page")});
    const QImage page(InFolder("page.png"));
    ASSERT_FALSE(page.isNull());
    const QRect drawn = Drawn(page);
    const double perMm = 30 / 25.4;
    const WorksheetLayout layout = exporter.Layout(Title().caption);
    // 277 by 190 mm is the page less 10 mm on every side. The smaller ratio decides: a layout of
    // 400 by 300 gives 0.69 and 0.63, so it is scaled by 0.63 and fills the height, about 253 mm
    // wide.
    const double scale = std::min(277.0 / layout.width(), 190.0 / layout.height());
    // Fitted: it reaches the margins on the side that limits it, centred on the other.
    const double width = layout.width() * scale * perMm;
    const double height = layout.height() * scale * perMm;
    EXPECT_NEAR(drawn.center().x(), page.width() / 2.0, 2.0);
    EXPECT_LE(drawn.width(), width + 2);
    EXPECT_LE(drawn.height(), height + 2);
    // 10 mm are about 11.8 pixels at this resolution; the 1.5 leaves room for blurred edges.
    EXPECT_GE(drawn.left(), 10 * perMm - 1.5);
    EXPECT_GE(drawn.top(), 10 * perMm - 1.5);
    // Drawn() measures ink, while `width` and `height` include the layout's white margins. So the
    // ink need only come within a fifth of the full size, and on one side only.
    EXPECT_TRUE(std::abs(drawn.width() - width) < 0.2 * width ||
                std::abs(drawn.height() - height) < 0.2 * height);
}

TEST_F(WorksheetExportTest, ASheetOfTheLessonsStateIsSavedAndPrintedAsItsOutputsDrawIt) {
    WorksheetOptions options;
    options.version = SheetVersion::Answer;
    options.style = SheetStyle::BlackAndWhite;
    // The state is built from text, without the window. std::get throws if the text does not
    // parse, which ends the test as a failure.
    const Worksheet worksheet = MakeWorksheet(
        std::get<LessonState>(ParseLessonState("shape=60&step=300&trails=O,A,B")), options);
    ASSERT_TRUE(worksheet.fits);
    const Sheet& sheet = worksheet.sheet;
    const auto read = [](const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QString svg = InFolder("sheet.svg");
    ASSERT_EQ(exporter.SaveSheet(svg, PictureExport::Format::Svg, sheet), QString());
    EXPECT_EQ(read(svg), QByteArray::fromStdString(SheetSvg(sheet)));
    const QString pdf = InFolder("sheet.pdf");
    ASSERT_EQ(exporter.SaveSheet(pdf, PictureExport::Format::Pdf, sheet), QString());
    // Compared byte for byte, so SheetPdf must write the same sheet the same way each time.
    // Anything in it that changes between calls, such as the time of writing, would break this.
    EXPECT_EQ(read(pdf), SheetPdf(sheet));
    const QString png = InFolder("sheet.png");
    ASSERT_EQ(exporter.SaveSheet(png, PictureExport::Format::Png, sheet), QString());
    const QImage saved(png);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              SheetImage(sheet).convertToFormat(QImage::Format_RGB32));
    // 300 dots per inch are 300 / 0.0254 = 11811 dots per metre.
    EXPECT_EQ(saved.dotsPerMeterX(), 11811) << "300 dpi";

    const QString printed = InFolder("printed.pdf");
    {
        // Lives in a block of its own, so the printer is destroyed before pdftotext opens the
        // file. The PDF output format needs no real printer on the machine.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::A4));
        PictureExport::PrintSheet(printer, sheet);
    }
    // The "-" sends the text to standard output, which is what RunTool returns.
    const QString text = RunTool("pdftotext", {printed, "-"});
    EXPECT_TRUE(text.contains("中心角60°・ステップ300")) << text.toStdString();
    EXPECT_TRUE(RunTool("pdffonts", {printed}).contains("IPAPGothic"));
}

// Runs `answer` on the modal dialog that `open` brings up, once it is up.
template <typename Dialog>
void AnswerDialog(const std::function<void()>& open, const std::function<void(Dialog*)>& answer) {
    bool answered = false;
    std::function<void()> poll;
    poll = [&] {
        // The cast is null both when no modal widget is up and when the one on top is of another
        // type, so `answer` gets only the kind of dialog it was written for.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answered = true;
            // Runs inside the dialog's own event loop, and so must close the dialog by saving,
            // accepting or rejecting; open() does not return before that.
            answer(dialog);
            return;
        }
        QTimer::singleShot(20, poll);
    };
    // Queued before open(), which blocks while the dialog is up. Set afterwards, the timer would
    // never see it.
    QTimer::singleShot(20, poll);
    open();
    // The checks in `answer` count for nothing if it never ran, so a dialog that did not appear
    // fails here.
    EXPECT_TRUE(answered);
}

QByteArray Read(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

// What the window's save and print dialogs and its copy write: the lesson's sheet.
class SheetDialogTest : public WorksheetExportTest {
  protected:
    PictureMenu* Menu() const { return form->pictureMenu(); }
    LessonState Lesson() const { return form->lessonState(); }
    // Builds the expected sheet straight from a lesson and options, past the dialogs, so what they
    // write can be compared with it.
    static Worksheet SheetOf(const LessonState& state, WorksheetOptions options) {
        return MakeWorksheet(state, options);
    }
    // The field is found by the object name it has in Qt's own file dialog. A dialog drawn by the
    // platform has no such child, and findChild would return null.
    static QString NameField(QFileDialog* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    }
    // Types the name as a teacher does (the dialog's own selection follows its folder's
    // loading), and saves.
    static void SaveAs(QFileDialog* dialog, const QString& file) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        // QFileDialog declares accept() protected, while in QDialog it is public. The call through
        // the base is virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    }
    static void Choose(QComboBox* box, int value) {
        // Looks the entry up by its data, the enum's number, so neither the language nor the order
        // of entries matters. A value not in the box gives -1, which leaves nothing selected.
        box->setCurrentIndex(box->findData(value));
        ASSERT_EQ(box->currentData().toInt(), value);
    }
};

TEST_F(SheetDialogTest, CtrlSProposesTheSheetsNameAndChoicesAndSavesTheLessonsSheet) {
    ShowSixtyDegreesAtStep300();
    const QString file = InFolder("chosen.png");
    AnswerDialog<QFileDialog>(
        [&] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier); },
        [&](QFileDialog* dialog) {
            ASSERT_FALSE(dialog->selectedFiles().isEmpty());
            EXPECT_TRUE(
                dialog->selectedFiles().front().endsWith("/korvanto-60deg-step300-screen.png"))
                << dialog->selectedFiles().front().toStdString();
            auto* choices = dialog->findChild<SheetChoices*>();
            ASSERT_NE(choices, nullptr);
            EXPECT_EQ(choices->paperBox()->currentText(), "A4 横");
            // The box is in centimetres and the options in millimetres: 3.0 here is a radiusMm of
            // 30.
            EXPECT_EQ(choices->radiusBox()->value(), 3.0);
            EXPECT_EQ(choices->styleBox()->currentText(), "カラー");
            EXPECT_EQ(choices->sheetBox()->currentText(), "画面のとおり");
            QStringList sheets;
            for (int i = 0; i < choices->sheetBox()->count(); ++i) {
                sheets << choices->sheetBox()->itemText(i);
            }
            EXPECT_EQ(sheets, QStringList({"画面のとおり", "問題", "解答"}));
            auto* caption = dialog->findChild<CaptionChoice*>();
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(caption->box()->isChecked());
            EXPECT_TRUE(caption->box()->text().contains("中心角60°・ステップ300"));
            SaveAs(dialog, file);
        });
    // Nothing was changed in the dialog but the file name, so the sheet must be the one the first
    // choices give.
    WorksheetOptions options = FirstSheetChoices();
    const Worksheet expected = SheetOf(Lesson(), options);
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32),
              SheetImage(expected.sheet).convertToFormat(QImage::Format_RGB32));
}

TEST_F(SheetDialogTest, TheChoicesMadeAreTheSheetsAndTheNextDialogsForTheSession) {
    ShowSixtyDegreesAtStep300();
    const QString file = InFolder("answer.svg");
    AnswerDialog<QFileDialog>(
        [&] { Menu()->saveAction()->trigger(); },
        [&](QFileDialog* dialog) {
            auto* choices = dialog->findChild<SheetChoices*>();
            Choose(choices->paperBox(), static_cast<int>(Paper::FigureAlone));
            choices->radiusBox()->setValue(2.5);
            Choose(choices->styleBox(), static_cast<int>(SheetStyle::BlackAndWhite));
            Choose(choices->sheetBox(), static_cast<int>(SheetVersion::Answer));
            // The caption's box is reached through the choices here and by its own type in the
            // test above.
            choices->captionChoice()->box()->setChecked(false);
            // The name the dialog proposes follows the sheet.
            EXPECT_EQ(NameField(dialog), "korvanto-60deg-step300-answer-bw.png");
            // The proposed name ended in .png and this one ends in .svg. The typed ending decides
            // the format, as the comparison with SheetSvg below shows.
            SaveAs(dialog, file);
        });
    WorksheetOptions options;
    options.paper = Paper::FigureAlone;
    options.radiusMm = 25;
    options.style = SheetStyle::BlackAndWhite;
    options.version = SheetVersion::Answer;
    options.caption = false;
    EXPECT_EQ(Read(file), QByteArray::fromStdString(SheetSvg(SheetOf(Lesson(), options).sheet)));
    // The menu keeps the choices after the dialog is gone: 2.5 typed in the box is held as 25 mm.
    // The next dialogs take them from there.
    EXPECT_EQ(Menu()->sheetChoices().radiusMm, 25);

    // The print dialog starts from them too, and so does the next save.
    AnswerDialog<QPrintDialog>([&] { Menu()->printAction()->trigger(); },
                               [&](QPrintDialog* dialog) {
                                   auto* choices = dialog->findChild<SheetChoices*>();
                                   ASSERT_NE(choices, nullptr);
                                   const WorksheetOptions shown = choices->options();
                                   EXPECT_EQ(shown.paper, Paper::FigureAlone);
                                   EXPECT_EQ(shown.radiusMm, 25);
                                   EXPECT_EQ(shown.style, SheetStyle::BlackAndWhite);
                                   EXPECT_EQ(shown.version, SheetVersion::Answer);
                                   EXPECT_FALSE(shown.caption);
                                   // Only the choices shown matter here, so nothing is printed.
                                   dialog->reject();
                               });
    AnswerDialog<QFileDialog>(
        [&] { Menu()->saveAction()->trigger(); },
        [&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->findChild<SheetChoices*>()->options().radiusMm, 25);
            EXPECT_TRUE(dialog->selectedFiles().front().endsWith("-answer-bw.png"));
            dialog->reject();
        });
}

TEST_F(SheetDialogTest, TheSheetIsTheLessonsWhateverTheZoomAndTheWindowsSize) {
    form->SetZoom(2.0);
    ShowSixtyDegreesAtStep300();
    const QString file = InFolder("zoomed.pdf");
    AnswerDialog<QFileDialog>([&] { Menu()->saveAction()->trigger(); },
                              [&](QFileDialog* dialog) { SaveAs(dialog, file); });
    // Written out by hand rather than read from the window, so a zoom that leaked into the
    // lesson's state would show as a difference.
    const LessonState lesson =
        std::get<LessonState>(ParseLessonState("shape=60&step=300&trails=O,A,B,dotted"));
    EXPECT_EQ(Read(file), SheetPdf(SheetOf(lesson, FirstSheetChoices()).sheet));
}

// Answers the question that follows the dialog, then whatever comes after it.
void AnswerQuestion(const QString& button, const std::function<void()>& after = {}) {
    std::function<void()> poll;
    poll = [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->objectName() != "doesNotFit") {
            QTimer::singleShot(20, poll);
            return;
        }
        // The 2.2 cm named here is the radius the saved sheet must then have, radiusMm 22 in the
        // test below.
        EXPECT_EQ(box->text(), "半径3cmでは図が用紙に入りません。半径2.2cmまでなら入ります。");
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button) {
                if (after) {
                    // Queued before the click, because the click closes the question. By the time
                    // it runs, the file dialog is up again or everything is closed.
                    QTimer::singleShot(20, after);
                }
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << button.toStdString();
        // Closes the question even when no button matched; otherwise its event loop would keep the
        // test waiting.
        box->reject();
    };
    QTimer::singleShot(20, poll);
}

TEST_F(SheetDialogTest, AFigureTooLargeIsSavedAtTheLargestRadiusThatFitsOrTheDialogComesBack) {
    Click(c().command1);  // the semicircle: too wide for A4 portrait at 3 cm
    // First the smaller radius is accepted, then the offer is declined. The first pass leaves 2.2
    // cm as the remembered radius, which is why the callback sets 3.0 again each time.
    for (const bool smaller : {true, false}) {
        const QString file = InFolder(smaller ? "smaller.svg" : "back.svg");
        bool cameBack = false;
        AnswerDialog<QFileDialog>(
            [&] { Menu()->saveAction()->trigger(); },
            [&](QFileDialog* dialog) {
                auto* choices = dialog->findChild<SheetChoices*>();
                Choose(choices->paperBox(), static_cast<int>(Paper::A4Portrait));
                choices->radiusBox()->setValue(3.0);
                SaveAs(dialog, file);
                // SaveAs closes the dialog, and the question comes up only after this callback has
                // returned, so its answer is queued here.
                AnswerQuestion(smaller ? "半径2.2cmで保存" : "戻る", [&] {
                    // The dialog again, as it was left.
                    auto* again = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    // The case of the first pass: the sheet was saved and no dialog is up, so
                    // `cameBack` stays false.
                    if (again == nullptr) {
                        return;
                    }
                    cameBack = true;
                    EXPECT_EQ(again->findChild<SheetChoices*>()->options().paper,
                              Paper::A4Portrait);
                    again->reject();
                });
            });
        // Lets the queued callback run while `cameBack`, which it holds by reference, still
        // exists, and before the checks read it.
        QTest::qWait(100);
        WorksheetOptions options;
        options.paper = Paper::A4Portrait;
        options.radiusMm = 22;
        if (smaller) {
            EXPECT_FALSE(cameBack);
            EXPECT_EQ(Read(file),
                      QByteArray::fromStdString(SheetSvg(SheetOf(Lesson(), options).sheet)));
            EXPECT_EQ(Menu()->sheetChoices().radiusMm, 22);
        } else {
            EXPECT_TRUE(cameBack);
            // Going back must write nothing, not even an empty file.
            EXPECT_FALSE(QFile::exists(file));
        }
    }
}

TEST_F(SheetDialogTest, CtrlPPrintsTheSheetAtItsTrueSizeOnTheChosenPaper) {
    ShowSixtyDegreesAtStep300();
    const QString file = InFolder("printed.pdf");
    AnswerDialog<QPrintDialog>(
        [&] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); },
        [&](QPrintDialog* dialog) {
            auto* choices = dialog->findChild<SheetChoices*>();
            ASSERT_NE(choices, nullptr);
            EXPECT_EQ(choices->windowTitle(), "ワークシート");
            ASSERT_NE(dialog->findChild<CaptionChoice*>(), nullptr);
            Choose(choices->paperBox(), static_cast<int>(Paper::A4Portrait));
            Choose(choices->sheetBox(), static_cast<int>(SheetVersion::Question));
            // To a file, as the dialog's own fields say.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(printers, nullptr);
            ASSERT_NE(name, nullptr);
            // The last entry of Qt's list of printers is the one that prints to a file.
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
            dialog->accept();
        });
    const QString info = RunTool("pdfinfo", {file});
    // Portrait, so the sides are the other way round from the landscape page: 595 wide and 842
    // high. The decimals are optional because the tool prints them only when there are some.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts")))
        << info.toStdString();
    const QString text = RunTool("pdftotext", {file, "-"});
    EXPECT_TRUE(text.contains("中心角60°・ステップ300")) << text.toStdString();
    EXPECT_TRUE(text.contains("問題"));
}

TEST_F(SheetDialogTest, CopyFigurePutsTheFigureAloneAsPngAndSvgOnTheClipboard) {
    ShowSixtyDegreesAtStep300();
    // Emptied first, so that whatever is found afterwards was put there by this key.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The paper is the only choice replaced: style, radius and caption stay as they are at the
    // start of a session.
    WorksheetOptions options = FirstSheetChoices();
    options.paper = Paper::FigureAlone;
    const Sheet sheet = SheetOf(Lesson(), options).sheet;
    EXPECT_EQ(copied->data("image/svg+xml"), QByteArray::fromStdString(SheetSvg(sheet)));
    ASSERT_TRUE(copied->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32),
              SheetImage(sheet).convertToFormat(QImage::Format_RGB32));
    // 画像をコピー still copies the screen's picture.
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              form->surface().visiblePicture());
}

TEST_F(SheetDialogTest, CopyLinkCopiesTheCommandThatOpensTheLessonWhereItStands) {
    EXPECT_EQ(Menu()->copyLinkAction()->text(), "この状態を開くコマンドをコピー");
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    // On the start screen the command has no arguments, since the program opens in that state by
    // itself.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "korvanto");
    ShowSixtyDegreesAtStep300();
    Menu()->copyLinkAction()->trigger();
    // Each part matches a step of the helper: the shape, the bar's step, and one entry for each
    // box clicked.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "korvanto --shape 60 --step 300 --trails O,A,B,dotted");
}

}  // namespace
}  // namespace korvanto
