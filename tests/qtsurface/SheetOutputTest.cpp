// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <variant>

#include "lesson/LessonStateText.h"
#include "qtsurface/SheetImage.h"
#include "qtsurface/SheetPdf.h"
#include "recording/SheetSvg.h"
#include "support/PictureCompare.h"
#include "worksheet/SheetLook.h"
#include "worksheet/Worksheet.h"

namespace korvanto {
namespace {

using testing::PixelsBeyondAntialiasing;

// Parses the state text and builds its worksheet. std::get throws if the text did not parse, which
// ends the test there. A worksheet that does not fit is only recorded as a failure, and its sheet
// is still returned.
Sheet SheetOf(const std::string& state, SheetVersion version, SheetStyle style,
              Paper paper = Paper::A4Portrait) {
    WorksheetOptions o;
    o.version = version;
    o.style = style;
    o.paper = paper;
    const Worksheet w = MakeWorksheet(std::get<LessonState>(ParseLessonState(state)), o);
    EXPECT_TRUE(w.fits) << state;
    return w.sheet;
}

// The sheet without its text: what two renderers with other fonts draw the same.
Sheet WithoutText(Sheet sheet) {
    // The sheet came in by value, so the items go from this copy and the caller's sheet keeps its
    // text.
    std::erase_if(sheet.items,
                  [](const SheetItem& item) { return std::holds_alternative<SheetText>(item); });
    return sheet;
}

// Turns sheets into files, runs command-line tools on them and reads the results back. GoogleTest
// builds a new fixture for each test, so the folder is each test's own and goes away with it; the
// same file name in two tests cannot clash.
class SheetOutputTest : public ::testing::Test {
  protected:
    // Returns the full path, ready to hand to Run. The file closes as this returns, so the data is
    // on disk before another program opens it. Writing a name again replaces the earlier contents.
    QString Write(const QString& name, const QByteArray& data) const {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    }
    // Waits up to 60 seconds for the program and returns its standard output. A program that does
    // not start, does not finish in time or exits with another code than 0 is recorded as a
    // failure, and the caller goes on with an empty string.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString()
                          << " failed: " << process.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The PDF's page as pdftoppm renders it, in greys.
    // Only its top `heightMm` if given.
    QImage Rendered(const QString& pdf, int dotsPerInch, double heightMm = 0.0) const {
        // With -singlefile pdftoppm adds only ".png" to this stem, no page number, so the name
        // read back below is known: "answer.pdf" gives "answer-page.png".
        const QString stem = folder.filePath(QFileInfo(pdf).baseName() + "-page");
        QStringList arguments{"-png", "-gray", "-r", QString::number(dotsPerInch), "-singlefile"};
        // pdftoppm takes the crop in pixels of the chosen resolution: 100 mm at 600 dpi is 100 /
        // 25.4 * 600, so 2362 rows. The width is left uncropped.
        if (heightMm > 0.0) {
            arguments << "-y"
                      << "0"
                      << "-H" << QString::number(std::lround(heightMm / 25.4 * dotsPerInch));
        }
        Run("pdftoppm", arguments << pdf << stem);
        // If pdftoppm wrote no file this is a null image, which stays null through the conversion.
        return QImage(stem + ".png").convertToFormat(QImage::Format_Grayscale8);
    }

    QTemporaryDir folder;
};

TEST_F(SheetOutputTest, ThePdfIsTheSameBytesOnEveryRunAndItsTextIsText) {
    const Sheet sheet =
        SheetOf("shape=60&step=300&trails=O,A,B", SheetVersion::Answer, SheetStyle::BlackAndWhite);
    const QByteArray first = SheetPdf(sheet);
    // The clock has moved on to another second of writing.
    QThread::msleep(1100);
    const QByteArray second = SheetPdf(sheet);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.contains("CreationDate"));

    const QString pdf = Write("answer.pdf", first);
    const QString info = Run("pdfinfo", {pdf});
    // A4 is 595.28 x 841.89 points; the height is expected as 842, the width with or without
    // decimals.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts")))
        << info.toStdString();
    // The run of spaces is pdfinfo's padding after its own label and has to match exactly.
    EXPECT_TRUE(info.contains("Title:           解答　中心角60°・ステップ300"))
        << info.toStdString();
    // A font, embedded.
    const QStringList fonts = Run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    // pdffonts prints two heading lines first, so index 2 is the first font. The assertion also
    // keeps that index in range.
    ASSERT_GE(fonts.size(), 3) << fonts.join('\n').toStdString();
    EXPECT_TRUE(fonts[2].contains(QRegularExpression("\\byes\\b"))) << fonts[2].toStdString();
    // The caption and the labels can be found.
    const QString text = Run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("中心角60°・ステップ300")) << text.toStdString();
    EXPECT_TRUE(text.contains("解答"));
    EXPECT_TRUE(text.contains("半径3cm"));
    for (const char* label : {"O", "A", "B"}) {
        EXPECT_TRUE(text.contains(label)) << label;
    }
}

TEST_F(SheetOutputTest, TheRadiusMeasuresThreeCentimetresOnThePdfsPage) {
    // The 90-degree sector at the start: B and O on the ground, 2 world units apart.
    const QString pdf = Write(
        "question.pdf",
        SheetPdf(SheetOf("shape=90&step=0", SheetVersion::Question, SheetStyle::BlackAndWhite)));
    constexpr int kDpi = 600;
    // Pixels per millimetre, about 23.6, so the expected 30 mm are about 709 pixels and the 0.2 mm
    // allowed are nearly 5.
    const double perMm = kDpi / 25.4;
    // The figure is in the page's top third.
    const QImage page = Rendered(pdf, kDpi, 100.0);
    // A4, as the page's whole points have it.
    ASSERT_NEAR(page.width() / perMm, 210.0, 0.5);
    const auto ink = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The ground line, far right of the figure: its middle row.
    const int x = page.width() * 3 / 4;
    // The first ink row sets top once, and each later one moves bottom. The column must therefore
    // cross nothing but the ground line, or the thickness measured below comes out too large.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (ink(x, y)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    ASSERT_GE(top, 0);
    // Both rows are inked, hence the + 1: rows 100 to 109 are ten pixels thick.
    EXPECT_NEAR((bottom - top + 1) / perMm, kGroundLineMm, 0.1);
    // Just under the line only the vertex dots on it reach: B's and O's.
    const int row = std::lround((top + bottom) / 2.0 + 0.45 * perMm);
    std::vector<double> centres;
    for (int at = 0; at < page.width(); ++at) {
        if (ink(at, row)) {
            const int from = at;
            // Runs to the first pixel after the dot. For ink from 100 to 109, at stops at 110 and
            // the centre is 104.5. The outer loop then steps over pixel 110, already known to be
            // blank.
            while (at < page.width() && ink(at, row)) {
                ++at;
            }
            centres.push_back((from + at - 1) / 2.0);
        }
    }
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR((centres[1] - centres[0]) / perMm, 30.0, 0.2);
}

// Where the sheet's items reach across the page, mm: nothing drawn may lie beyond.
std::pair<double, double> Across(const Sheet& sheet) {
    // Both ends start at the opposite side of the page, so the first item reached replaces them.
    double left = sheet.width;
    double right = 0.0;
    const auto reach = [&](double from, double to) {
        left = std::min(left, from);
        right = std::max(right, to);
    };
    for (const SheetItem& item : sheet.items) {
        if (const auto* s = std::get_if<SheetStroke>(&item)) {
            // An outer bound rather than the exact extent: an arc counts as its whole circle,
            // whatever part is drawn, and strokes get their full width added on both sides.
            if (s->kind == SheetStroke::Kind::Arc) {
                reach(s->centre.x - s->radius - s->width, s->centre.x + s->radius + s->width);
            } else {
                reach(std::min(s->from.x, s->to.x) - s->width,
                      std::max(s->from.x, s->to.x) + s->width);
            }
        } else if (const auto* m = std::get_if<SheetMark>(&item)) {
            reach(m->at.x - m->size, m->at.x + m->size);
        } else if (const auto* t = std::get_if<SheetText>(&item)) {
            reach(t->box.left, t->box.right);
        } else if (const auto* f = std::get_if<SheetFill>(&item)) {
            reach(f->rect.left, f->rect.right);
        }
    }
    return {left, right};
}

// Finds the first and last page columns holding any ink and compares them with the span that
// Across works out from the items.
TEST_F(SheetOutputTest, ThePdfDrawsNothingBesideItsItemsNoHairlineAtAnEdge) {
    for (const Paper paper : {Paper::A4Portrait, Paper::FigureAlone}) {
        const Sheet sheet = SheetOf("shape=60&step=300&trails=O,A,B", SheetVersion::AsOnScreen,
                                    SheetStyle::Colour, paper);
        const QImage page = Rendered(Write("screen.pdf", SheetPdf(sheet)), 300);
        ASSERT_FALSE(page.isNull());
        const double perMm = 300 / 25.4;
        int first = page.width();
        int last = -1;
        for (int x = 0; x < page.width(); ++x) {
            for (int y = 0; y < page.height(); ++y) {
                // Anything short of pure white counts, so even a faint hairline is found.
                if (qGray(page.pixel(x, y)) < 255) {
                    first = std::min(first, x);
                    last = x;
                    break;
                }
            }
        }
        const auto [left, right] = Across(sheet);
        // One pixel is left for anti-aliasing: an item starting at 10 mm lies at pixel 118.1, so
        // ink may start at 117.
        EXPECT_GE(first, std::floor(left * perMm) - 1);
        EXPECT_LE(last, std::ceil(right * perMm) + 1) << "a line at the right edge";
        // Nor along the paper's own edges.
        for (const int y : {0, page.height() - 1}) {
            for (int x = 0; x < page.width(); ++x) {
                ASSERT_EQ(qGray(page.pixel(x, y)), 255) << x << ", " << y;
            }
        }
        for (const int x : {0, page.width() - 1}) {
            for (int y = 0; y < page.height(); ++y) {
                ASSERT_EQ(qGray(page.pixel(x, y)), 255) << x << ", " << y;
            }
        }
    }
}

TEST_F(SheetOutputTest, ThePngIsTheSheetAt300DpiAndDrawsWhatItsSvgDraws) {
    const Sheet sheet = SheetOf("shape=60&step=300&trails=O,A,B,dotted", SheetVersion::AsOnScreen,
                                SheetStyle::BlackAndWhite, Paper::FigureAlone);
    const QImage png = SheetImage(sheet);
    EXPECT_EQ(png.width(), std::lround(sheet.width / 25.4 * 300));
    EXPECT_EQ(png.height(), std::lround(sheet.height / 25.4 * 300));
    // 300 dots per inch over 0.0254 m is 11811.02, stored as a whole number.
    EXPECT_EQ(png.dotsPerMeterX(), 11811);

    // Dashes, dots, marks and arcs where the SVG's own renderer puts them.
    const Sheet shapes = WithoutText(sheet);
    const QString svg = Write("shapes.svg", QByteArray::fromStdString(SheetSvg(shapes)));
    const QString rendered = folder.filePath("shapes.png");
    // The SVG is rendered at the PNG's exact pixel size and on white, so that the two pictures can
    // be compared pixel by pixel.
    Run("rsvg-convert", {"-w", QString::number(png.width()), "-h", QString::number(png.height()),
                         "-b", "white", "-o", rendered, svg});
    EXPECT_EQ(PixelsBeyondAntialiasing(SheetImage(shapes), QImage(rendered), 24), 0);
}

// Draws the sheet with and without its labels; where the two pictures differ, the ink is a
// label's, and it must lie in one of the collected boxes.
TEST_F(SheetOutputTest, EveryLabelsInkStaysInsideTheBoxTheLabelsWerePlacedBy) {
    const Sheet sheet = SheetOf("shape=60&step=300&trails=O,A,B", SheetVersion::AsOnScreen,
                                SheetStyle::BlackAndWhite, Paper::FigureAlone);
    Sheet withoutLabels = sheet;
    std::vector<SheetRect> boxes;
    // The predicate also collects the boxes, one for each label, as it runs once per item. Text of
    // another size stays in both pictures and so cancels out of the comparison.
    std::erase_if(withoutLabels.items, [&](const SheetItem& item) {
        const auto* text = std::get_if<SheetText>(&item);
        if (text && text->size == kLabelMm) {
            boxes.push_back(text->box);
            return true;
        }
        return false;
    });
    ASSERT_GE(boxes.size(), 6u);
    constexpr int kDpi = 300;
    const double perMm = kDpi / 25.4;
    const auto inBoxes = [&](int x, int y) {
        // A pixel of anti-aliasing beyond the box.
        for (const SheetRect& b : boxes) {
            // For a box from 10 to 14 mm, 118.1 to 165.4 in pixels, columns 118 to 166 are
            // accepted.
            if (x + 1 >= b.left * perMm && x - 1 <= b.right * perMm && y + 1 >= b.top * perMm &&
                y - 1 <= b.bottom * perMm) {
                return true;
            }
        }
        return false;
    };
    // In the window's own font (the PNG) and in the PDF's.
    const QImage pdfWith = Rendered(Write("with.pdf", SheetPdf(sheet)), kDpi);
    const QImage pdfWithout = Rendered(Write("without.pdf", SheetPdf(withoutLabels)), kDpi);
    const std::pair<QImage, QImage> pairs[] = {
        {SheetImage(sheet, kDpi).convertToFormat(QImage::Format_Grayscale8),
         SheetImage(withoutLabels, kDpi).convertToFormat(QImage::Format_Grayscale8)},
        {pdfWith, pdfWithout}};
    for (const auto& [with, without] : pairs) {
        // Equal sizes let one pair of coordinates address both pictures.
        ASSERT_EQ(with.size(), without.size());
        int labelPixels = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 8) {
                    ++labelPixels;
                    ASSERT_TRUE(inBoxes(x, y)) << x << ", " << y;
                }
            }
        }
        // Without this, labels that drew no ink at all would pass.
        EXPECT_GT(labelPixels, 100);
    }
}

}  // namespace
}  // namespace korvanto
