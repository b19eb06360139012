// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// Works the window by keyboard alone and checks the Tab order, a complete roll and the accessible
// names. Keys go to whichever widget has the focus at that moment, so each step depends on where
// the last one left it: TabTo() moves the focus to a control, then Key() acts on it.
class KeyboardTest : public testing::WindowFixture {
  protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // The widgets focus visits from the current one, Tab by Tab, until it comes round again.
    std::vector<QWidget*> TabCycle() {
        std::vector<QWidget*> cycle{Focused()};
        // The limit ends the walk if focus never returns to its start; the longest cycle expected
        // here has 11 stops.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            if (Focused() == cycle.front()) {
                break;
            }
            cycle.push_back(Focused());
        }
        return cycle;
    }

    void TabTo(QWidget* target) {
        for (int i = 0; i < 30 && Focused() != target; ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
        }
        // A failed ASSERT leaves only this helper, so the calling test goes on and its next key
        // goes to the widget that has the focus.
        ASSERT_EQ(Focused(), target) << "not reachable by Tab";
    }

    void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
};

TEST_F(KeyboardTest, TabWalksTheControlsInTheirOrder) {
    ASSERT_EQ(Focused(), c().command1) << "the first control of the tab order has the focus";
    // The option buttons are one stop, as a group: the arrows move within it.
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{c().command1, c().command3, c().option1[0]}));

    Click(c().option1[1]);
    Click(c().command1);
    TabTo(c().command2);
    // The option group is entered at its checked button, hence option1[1] here and not option1[0].
    EXPECT_EQ(TabCycle(),
              (std::vector<QWidget*>{c().command2, c().hScroll1, c().command3, c().command4,
                                     c().command5, c().option1[1], c().check1[0], c().check1[1],
                                     c().check1[2], c().check1[3], c().hScroll2}));
}

TEST_F(KeyboardTest, OneRollByKeyboardOnly) {
    TabTo(c().option1[0]);
    Key(Qt::Key_Space);
    EXPECT_TRUE(c().option1[0]->isChecked());
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_TRUE(c().option1[2]->isChecked()) << "arrows select the next preset";
    EXPECT_EQ(state().figure.a, (Point{2, 2}));

    TabTo(c().command1);
    Key(Qt::Key_Space);
    ASSERT_EQ(state().dragState, DragState::Decided);

    TabTo(c().check1[0]);
    Key(Qt::Key_Space);
    EXPECT_TRUE(c().check1[0]->isChecked());

    TabTo(c().hScroll2);
    // One press takes the bar from 15 to 5, and the second stops at the end of the range, 0.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(c().hScroll2->value(), 0) << "right is faster";

    TabTo(c().command5);
    Key(Qt::Key_Space);
    EXPECT_EQ(c().hScroll1->value(), 90);

    TabTo(c().hScroll1);
    Key(Qt::Key_Right);
    EXPECT_EQ(state().step, 91);
    // The first press undoes the step to 91 and the second passes the bound at 90, so single steps
    // do not stop there.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(state().step, 89);

    TabTo(c().command2);
    Key(Qt::Key_Space);
    EXPECT_EQ(c().hScroll1->value(), 360);
    EXPECT_EQ(c().text1->text(), "360");
}

TEST_F(KeyboardTest, EveryControlHasAnAccessibleName) {
    // The two bars have no caption to take a name from, so theirs must be set separately.
    const std::vector<std::pair<QWidget*, QString>> expected{
        {c().command1, "扇形の決定"},
        {c().command2, "最後まで転がす"},
        {c().command3, "初期画面へ"},
        {c().command4, "１回戻す"},
        {c().command5, "１回転がす"},
        {c().hScroll1, "ステップ"},
        {c().hScroll2, "スピード"},
        {c().option1[0], "半円"},
        {c().check1[3], "点線表示"},
        {c().check1[0], "点Oの軌跡"},
        {c().label2, QString::fromUtf8("スピード\u3000遅⇔速")}};
    for (const auto& [widget, name] : expected) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
}

}  // namespace
}  // namespace korvanto
