// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "support/WindowFixture.h"

namespace korvanto {
namespace {

// The two bars have no menu of their own, and a right click on them opens none elsewhere.
class ScrollBarMenuTest : public testing::WindowFixture, public ::testing::WithParamInterface<int> {
  protected:
    ScrollBarMenuTest() { form->installEventFilter(&formMenus); }

    QScrollBar* Bar() const { return GetParam() == 1 ? c().hScroll1 : c().hScroll2; }

    // Runs `input`, closing any menu it opens (a menu would hold the loop until it closes).
    // Returns whether one opened.
    template <typename Input>
    bool OpensAMenu(Input input) {
        bool opened = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        closer.start(20);
        input();
        QTest::qWait(100);
        return opened;
    }

    void RightClick(QPoint at) { testing::Click(Bar(), at, Qt::RightButton); }

    struct MenuWatch : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            seen += event->type() == QEvent::ContextMenu;
            return false;
        }
        int seen = 0;
    } formMenus;
};

TEST_P(ScrollBarMenuTest, ARightClickOnTheBarDoesNothing) {
    Click(c().command1);
    QScrollBar* bar = Bar();
    const int value = bar->value();
    const QPoint places[] = {{4, bar->height() / 2},
                             {bar->width() / 2, bar->height() / 2},
                             {bar->width() - 4, bar->height() / 2}};
    for (const QPoint at : places) {
        EXPECT_FALSE(OpensAMenu([&] { RightClick(at); })) << "at x " << at.x();
    }
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(formMenus.seen, 0) << "the click went on to the window's own menu";
}

// The focus stays on the button the learner used, so the next Space presses it again; a left
// click still gives the bar the focus, for its arrow keys.
TEST_P(ScrollBarMenuTest, ARightClickLeavesTheFocusWhereItWas) {
    Click(c().command1);
    c().command2->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), c().command2);
    OpensAMenu([&] { RightClick({Bar()->width() / 2, Bar()->height() / 2}); });
    EXPECT_EQ(QApplication::focusWidget(), c().command2);
    testing::Click(Bar(), {Bar()->width() / 2, Bar()->height() / 2});
    EXPECT_EQ(QApplication::focusWidget(), Bar());
}

TEST_P(ScrollBarMenuTest, TheMenuKeyOnTheBarOpensNothing) {
    Click(c().command1);
    Bar()->setFocus();
    EXPECT_FALSE(OpensAMenu([&] {
        QTest::keyClick(Bar(), Qt::Key_Menu);
        const QPoint centre = Bar()->rect().center();
        QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, centre,
                                     Bar()->mapToGlobal(centre));
        QApplication::sendEvent(Bar(), &byKeyboard);
    }));
    EXPECT_EQ(formMenus.seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Bars, ScrollBarMenuTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "HScroll" + std::to_string(info.param); });

}  // namespace
}  // namespace korvanto
