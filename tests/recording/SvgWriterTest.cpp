// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "recording/SvgWriter.h"

namespace korvanto {
namespace {

// A writer whose world is its pixels: 1 world unit is 1 pixel, y down.
SvgWriter Writer() {
    SvgWriter svg(200, 100, "中心角60°・ステップ300");
    // Edges go left, top, right, bottom. A bottom of 100 below a top of 0 turns y downwards, so
    // the coordinates passed to a drawing call appear unchanged in the elements expected below.
    svg.SetScale(0, 0, 200, 100);
    return svg;
}

// The size follows from 96 pixels to the inch: 200 * 25.4 / 96 = 52.917 mm and 100 * 25.4 / 96 =
// 26.458 mm. The viewBox stays in pixels.
TEST(SvgWriterTest, TheDocumentIsSizedInMillimetresOverItsPixels) {
    const std::string doc = Writer().Document();
    EXPECT_NE(doc.find("width=\"52.917mm\" height=\"26.458mm\" viewBox=\"0 0 200 100\""),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("<title>中心角60°・ステップ300</title>"), std::string::npos);
    EXPECT_NE(doc.find("<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#ffffff\"/>"),
              std::string::npos);
}

// One drawing and the markup it must produce. The draw member is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct ShapeCase {
    const char* name;
    void (*draw)(SvgWriter&);
    const char* element;
};

class SvgShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Looks for the expected text anywhere in the document, so a case may give only part of an
// element, as the arcs do with their path data.
TEST_P(SvgShapeTest, EachCallIsOneElement) {
    SvgWriter svg = Writer();
    GetParam().draw(svg);
    const std::string doc = svg.Document();
    EXPECT_NE(doc.find(GetParam().element), std::string::npos) << doc;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SvgShapeTest,
    ::testing::Values(
        ShapeCase{"line",
                  [](SvgWriter& s) {
                      s.SetPenWidth(4);
                      s.DrawLine(10.5f, 20, 30, 40.25f, Color{1, 2, 255});
                  },
                  "<line x1=\"10.5\" y1=\"20\" x2=\"30\" y2=\"40.25\" stroke=\"#0102ff\" "
                  "stroke-width=\"4\" stroke-linecap=\"round\"/>"},
        ShapeCase{"a line of no length is its cap",
                  [](SvgWriter& s) {
                      s.SetPenWidth(4);
                      // Both ends are the same point, which leaves the round cap alone: a circle
                      // of half the pen width, 4 / 2 = 2.
                      s.DrawLine(10, 20, 10, 20, kBlack);
                  },
                  "<circle cx=\"10\" cy=\"20\" r=\"2\" fill=\"#000000\"/>"},
        ShapeCase{"dot of pen 1 is the pixel under it",
                  [](SvgWriter& s) { s.DrawDot(10.7f, 20.2f, kBlack); },
                  "<rect x=\"10\" y=\"20\" width=\"1\" height=\"1\" fill=\"#000000\"/>"},
        ShapeCase{"box outlined with the pen",
                  [](SvgWriter& s) {
                      s.SetPenWidth(4);
                      // The corners come in reverse order, yet the rectangle must start at the
                      // smaller ones, (10, 20), with a size of 20 by 20. SVG does not allow a
                      // negative width or height.
                      s.FillBox(30, 40, 10, 20, kGroundColor);
                  },
                  "<rect x=\"10\" y=\"20\" width=\"20\" height=\"20\" fill=\"#4aae81\" "
                  "stroke=\"#4aae81\" stroke-width=\"4\""},
        // Counter-clockwise on the screen, as turns in the lesson's y-up world: a quarter from 0
        // ends above the centre.
        ShapeCase{"arc", [](SvgWriter& s) { s.DrawArc(100, 50, 10, kBlack, 0.0f, 1.5707964f); },
                  "d=\"M 110 50 A 10 10 0 0 0 100 40\""},
        // From 3π/2 past 0 to π/2: the right half, bottom to top.
        ShapeCase{"arc past angle 0",
                  [](SvgWriter& s) { s.DrawArc(100, 50, 10, kBlack, 4.712389f, 1.5707964f); },
                  "d=\"M 100 60 A 10 10 0 0 0 100 40\" "},
        ShapeCase{"text at its top-left corner, baseline an ascent below, faces listed",
                  [](SvgWriter& s) {
                      s.SetTextColor(Color{255, 0, 0});
                      // 15 becomes a font size of 20 pixels, 15 * 96 / 72. The baseline then lies
                      // 23.2 below the given top, 1.16 times the pixel size, at y = 43.2.
                      s.SetFontSize(15.0f);
                      s.SetFontName("メイリオ");
                      s.SetTextPosition(10, 20);
                      // The angle brackets and the ampersand must come out as entities, or they
                      // would be read as markup.
                      s.PrintText("A<&>");
                  },
                  "<text x=\"10\" y=\"43.2\" font-family=\"メイリオ, Meiryo, 'Hiragino Sans', "
                  "'Hiragino Kaku Gothic ProN', 'Yu Gothic UI', 'Noto Sans CJK JP', 'Noto Sans "
                  "JP', IPAPGothic, sans-serif\" font-size=\"20\" fill=\"#ff0000\" "
                  "xml:space=\"preserve\">A&lt;&amp;&gt;</text>"}),
    [](const auto& info) {
        // Test names may not hold spaces or punctuation, so each such character turns into its own
        // underscore: "arc past angle 0" becomes arc_past_angle_0. The cast is needed because
        // isalnum is undefined for negative char values. Two cases must not end up with the same
        // name.
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(SvgWriterTest, AClearLeavesTheBackgroundAlone) {
    SvgWriter svg = Writer();
    svg.DrawDot(1, 1, kBlack);
    svg.Clear();
    // With the pen at 1 the dot would be a rect at x = 1. The background's rect starts at x = 0,
    // so this search does not match it.
    EXPECT_EQ(svg.Document().find("<rect x=\"1\""), std::string::npos);
}

TEST(SvgWriterTest, NumbersHaveAPointWhateverTheLocale) {
    // A locale with a decimal comma, where the system has one.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since the next setlocale call may overwrite the string behind the pointer.
    const std::string restore = previous != nullptr ? previous : "C";
    // Returns null and leaves the locale as it was when the system does not have this one.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    SvgWriter svg = Writer();
    svg.DrawLine(0.5f, -1.25f, 2, 3, kBlack);
    const std::string doc = svg.Document();
    // Put back before the skip below can leave the function, so the later tests run in the locale
    // they expect.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_NE(doc.find("x1=\"0.5\" y1=\"-1.25\""), std::string::npos) << doc;
    // The check above has run either way, but without a decimal comma it proves nothing about
    // locales, so the test reports itself as skipped.
    if (!comma) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
}

}  // namespace
}  // namespace korvanto
