// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Only selecting an option runs its handler: a click on the option already selected, or a key
// that selects nothing new, leaves the figure and the picture alone.
enum class Mode { Setup, Decided };
enum class Input { ClickSelected, ClickOther, ArrowKey, SpaceOnSelected };

struct SelectionCase {
    const char* name;
    Mode mode;
    Input input;
    bool runs;  // whether the preset handler runs
};

class OptionSelectionTest : public testing::WindowFixture,
                            public ::testing::WithParamInterface<SelectionCase> {
  protected:
    // Moves A behind the window's back, so that a run of the handler, which puts the preset's
    // A back, shows even where it would redraw the same picture.
    void PlantMarkerFigure() {
        const_cast<FigureState&>(state()).figure.a = Point{2.5, 1.9364916731037085};
    }
};

TEST_P(OptionSelectionTest, RunsTheHandlerOnlyWhenTheLearnerSelects) {
    const SelectionCase& t = GetParam();
    Click(c().option1[2]);  // 中心角90°
    ASSERT_TRUE(c().option1[2]->isChecked());
    if (t.mode == Mode::Decided) {
        Click(c().command1);
        c().hScroll1->setValue(200);
        ASSERT_EQ(state().step, 200);
    } else {
        PlantMarkerFigure();
    }
    const Figure figureBefore = state().figure;
    const QImage pictureBefore = form->surface().visiblePicture().copy();

    c().option1[2]->setFocus();
    switch (t.input) {
        case Input::ClickSelected:
            Click(c().option1[2]);
            break;
        case Input::ClickOther:
            Click(c().option1[3]);
            break;
        case Input::ArrowKey:
            QTest::keyClick(c().option1[2], Qt::Key_Down);
            break;
        case Input::SpaceOnSelected:
            QTest::keyClick(c().option1[2], Qt::Key_Space);
            break;
    }

    if (t.runs) {
        EXPECT_TRUE(c().option1[3]->isChecked());
        EXPECT_EQ(state().figure.a.x, 2.0 * std::cos(120.0 / 180.0 * state().pi) + 2.0);
    } else {
        EXPECT_EQ(state().figure, figureBefore);
        EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), pictureBefore), 0);
        EXPECT_TRUE(c().option1[2]->isChecked());
    }
    if (t.mode == Mode::Decided) {
        EXPECT_EQ(c().hScroll1->value(), 200);
        EXPECT_EQ(c().text1->text(), "200");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OptionSelectionTest,
    ::testing::Values(
        SelectionCase{"SetupClickOnSelected", Mode::Setup, Input::ClickSelected, false},
        SelectionCase{"SetupSpaceOnSelected", Mode::Setup, Input::SpaceOnSelected, false},
        SelectionCase{"SetupClickOnOther", Mode::Setup, Input::ClickOther, true},
        SelectionCase{"SetupArrowSelectsNext", Mode::Setup, Input::ArrowKey, true},
        SelectionCase{"DecidedClickOnSelected", Mode::Decided, Input::ClickSelected, false},
        SelectionCase{"DecidedSpaceOnSelected", Mode::Decided, Input::SpaceOnSelected, false},
        SelectionCase{"DecidedArrowWithOneOptionShown", Mode::Decided, Input::ArrowKey, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvanto
