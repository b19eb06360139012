// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "form/FormLayout.h"
#include "support/CaseName.h"

namespace korvanto {
namespace {

const Language kJapanese = *Language::OfCode("ja");
const Language kEnglish = *Language::OfCode("en");

// Every character as wide as the font's size in pixels, ASCII half that; lines 1.25 high. A
// zoomed font measures exactly zoomed, so the layout's own arithmetic shows.
class EvenMeasure final : public TextMeasure {
  public:
    TextExtent Measure(Face, double points, Language, std::string_view text) const override {
        const double em = points * 96.0 / 72.0;
        double width = 0;
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            width += lead < 0x80 ? em / 2 : em;
            i += length;
        }
        return {width * widthScale, em * 1.25};
    }
    double widthScale = 1.0;
};

TEST(FormLayoutTest, JapaneseAtOneHasTheClassicBoxes) {
    const FormLayout layout = LayOutForm(kJapanese, 1.0, EvenMeasure());
    // 初期画面へ at 12 pt is 80 pixels in its 89: it fits and keeps its box.
    EXPECT_EQ(EvenMeasure().Measure(Face::Gothic, 12, kJapanese, "初期画面へ").width, 80);
    EXPECT_EQ(layout[FormControl::Command3].box, (FormBox{8, 40, 89, 33}));
    EXPECT_EQ(layout[FormControl::Command1].box, (FormBox{104, 40, 121, 33}));
    EXPECT_EQ(layout[FormControl::HScroll1].box, (FormBox{320, 40, 281, 33}));
    EXPECT_EQ(layout[FormControl::HScroll2].box, (FormBox{696, 96, 121, 17}));
    EXPECT_EQ(layout[FormControl::Check1_0].box, (FormBox{552, 80, 97, 17}));
    EXPECT_EQ(layout[FormControl::Command3].caption, "初期画面へ");
    EXPECT_EQ(layout[FormControl::Label1].points, 20.25);
    // The extent of the controls with their margin: Command2's right edge, Option1(3)'s foot,
    // where the speed bar's caption is no wider than its 113 pixels.
    EvenMeasure proportional;
    proportional.widthScale = 0.85;
    const FormLayout narrower = LayOutForm(kJapanese, 1.0, proportional);
    EXPECT_EQ(narrower.minimumWidth, 817 + 8);
    EXPECT_EQ(narrower.minimumHeight, 145 + 8);
    // A caption that reaches further widens the extent with it.
    EXPECT_EQ(layout.minimumWidth, layout[FormControl::Label2].box.right() + 8);
}

TEST(FormLayoutTest, ACaptionWiderThanItsBoxWidensItToTheRightOnly) {
    EvenMeasure wide;
    wide.widthScale = 1.2;  // 初期画面へ 96 pixels: 96 + 6 = 102
    const FormLayout layout = LayOutForm(kJapanese, 1.0, wide);
    EXPECT_EQ(layout[FormControl::Command3].box, (FormBox{8, 40, 102, 33}));
    // Option buttons and check boxes keep room for the indicator: 中心角120° is 4 × 16 + 4 × 8.
    EXPECT_EQ(layout[FormControl::Option1_1].box.left, 8);
    EXPECT_GE(layout[FormControl::Option1_1].box.width, 121);
}

TEST(FormLayoutTest, TheHintsFontShrinksUntilItStaysInsideTheBand) {
    for (const double zoom : {1.0, 2.0}) {
        EvenMeasure wide;
        wide.widthScale = 1.5;
        const FormLayout layout = LayOutForm(kJapanese, zoom, wide);
        const PlacedControl& hint = layout[FormControl::Label3];
        EXPECT_LE(hint.box.right(), Zoomed(689, zoom)) << zoom;
        EXPECT_LT(hint.points, 14.25 * zoom) << zoom;
        EXPECT_LE(wide.Measure(hint.face, hint.points, kJapanese, hint.caption).width,
                  hint.box.width)
            << zoom;
    }
}

TEST(FormLayoutTest, TheSpeedCaptionStopsAboveTheBar) {
    const FormLayout layout = LayOutForm(kEnglish, 1.0, EvenMeasure());
    EXPECT_LE(layout[FormControl::Label2].box.bottom(), 96 + 2);
}

struct ZoomCase {
    const char* name;
    double zoom;
};

class FormZoomTest : public ::testing::TestWithParam<ZoomCase> {};

// At a zoom every box is the classic one times the zoom, fonts too, whatever the language.
TEST_P(FormZoomTest, EveryBoxAndFontScalesWithTheZoom) {
    const double zoom = GetParam().zoom;
    for (const Language language : {kJapanese, kEnglish}) {
        const FormLayout one = LayOutForm(language, 1.0, EvenMeasure());
        const FormLayout zoomed = LayOutForm(language, zoom, EvenMeasure());
        for (const ControlSpec& spec : ControlSpecs()) {
            const PlacedControl& a = one[spec.id];
            const PlacedControl& b = zoomed[spec.id];
            EXPECT_EQ(b.box.left, Zoomed(spec.box.left, zoom)) << spec.name;
            EXPECT_EQ(b.box.top, Zoomed(spec.box.top, zoom)) << spec.name;
            if (spec.id != FormControl::Label3) {
                EXPECT_DOUBLE_EQ(b.points, a.points * zoom) << spec.name;
                EXPECT_NEAR(b.box.width, a.box.width * zoom, zoom + 1) << spec.name;
            }
            EXPECT_EQ(b.caption, a.caption);
        }
        EXPECT_NEAR(zoomed.minimumWidth, one.minimumWidth * zoom, zoom + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, FormZoomTest,
                         ::testing::Values(ZoomCase{"three_quarters", 0.75},
                                           ZoomCase{"one_and_a_half", 1.5}, ZoomCase{"two", 2.0},
                                           ZoomCase{"three", 3.0}),
                         testing::ByCaseName());

// Laid out again from the start, a layout depends on nothing but its language and zoom.
TEST(FormLayoutTest, ALayoutIsTheSameWhateverCameBefore) {
    const EvenMeasure measure;
    const FormLayout fresh = LayOutForm(kEnglish, 1.5, measure);
    LayOutForm(kJapanese, 2.0, measure);
    EXPECT_EQ(LayOutForm(kEnglish, 1.5, measure), fresh);
}

TEST(FormDescriptionTest, TabOrderAndNames) {
    const auto order = TabOrder();
    EXPECT_EQ(order[0], FormControl::Command1);
    EXPECT_EQ(order[1], FormControl::Command2);
    EXPECT_EQ(order[2], FormControl::HScroll1);
    EXPECT_EQ(order[15], FormControl::HScroll2);
    for (const ControlSpec& spec : ControlSpecs()) {
        ASSERT_NE(SpecNamed(spec.name), nullptr);
        EXPECT_EQ(SpecNamed(spec.name)->id, spec.id);
        EXPECT_EQ(&SpecOf(spec.id), &spec);
    }
    EXPECT_EQ(SpecNamed("Command9"), nullptr);
    // The trail of A's dark red takes white text; the others black.
    EXPECT_EQ(ReadableTextOn(*SpecOf(FormControl::Check1_1).back), kWhite);
    EXPECT_EQ(ReadableTextOn(*SpecOf(FormControl::Check1_0).back), kBlack);
    EXPECT_GE(ContrastRatio(kWhite, *SpecOf(FormControl::Check1_1).back), 4.5);
}

}  // namespace
}  // namespace korvanto
