// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/CaseName.h"
#include "ui/LanguageFixture.h"

namespace korvanto {
namespace {

// A screen scale below 1 (QT_SCALE_FACTOR, which Qt cannot paint) drawn by the window as a zoom:
// every control whole, the picture the whole client area at the scale, and the presentation
// zoom on top of it.
class ScreenScaleTest : public testing::LanguageFixture,
                        public ::testing::WithParamInterface<double> {
  protected:
    // Every shown control inside the window, with its caption whole: at a quarter, where the
    // type is 3 points, within the pixel that the glyphs' rounding adds.
    void ExpectControlsWhole() {
        const int slack = GetParam() < 0.5 ? 1 : 0;
        for (QWidget* w : VisibleControls()) {
            const std::string name = testing::Caption(w).toStdString();
            EXPECT_TRUE(form->rect().contains(w->geometry())) << name;
            if (!testing::Caption(w).isEmpty()) {
                EXPECT_LE(w->fontMetrics().horizontalAdvance(testing::Caption(w)),
                          CaptionRoom(w) + slack)
                    << name;
                EXPECT_LE(w->fontMetrics().height(), w->height() + 1) << name;
            }
        }
    }
};

TEST_P(ScreenScaleTest, TheControlsStayWholeAndThePictureFillsTheClientArea) {
    const double scale = GetParam();
    form->setScreenScale(scale);
    EXPECT_NEAR(form->height(), 412 * scale, 1.0);
    ExpectControlsWhole();
    Click(c().command1);  // decided: the playback controls too
    ExpectControlsWhole();
    const QSize picture = form->PictureSize();
    EXPECT_NEAR(picture.width() * scale, form->width(), scale + 1e-9);
    EXPECT_NEAR(picture.height() * scale, form->height(), scale + 1e-9);

    form->SetZoom(2.0);
    EXPECT_EQ(form->chosenZoom(), 2.0) << "the zoom the menu shows and keeps is the learner's";
    EXPECT_DOUBLE_EQ(form->zoom(), 2.0 * scale) << "in force: the zoom on top of the scale";
    ExpectControlsWhole();
    EXPECT_NEAR(form->PictureSize().height() * 2.0 * scale, form->height(), 2.0 * scale + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenScaleTest, ::testing::Values(0.75, 0.5, 0.25),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return testing::CaseName(std::to_string(info.param));
                         });

}  // namespace
}  // namespace korvanto
