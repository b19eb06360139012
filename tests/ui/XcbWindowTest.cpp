// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a real X server, resized by another client as a window manager does.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/PictureCompare.h"
#include "support/ShownPicture.h"
#include "support/WindowFixture.h"
#include "support/XClient.h"
#include "ui/picture/PictureMenu.h"

namespace korvanto {
namespace {

struct ResizeCase {
    const char* name;
    bool decided;
    QSize narrow;
    QSize wide;
};

void PrintTo(const ResizeCase& c, std::ostream* out) {
    *out << c.name;
}

class XcbFullScreenTest : public testing::WindowFixture {};

class XcbResizeTest : public testing::WindowFixture,
                      public ::testing::WithParamInterface<ResizeCase> {
  protected:
    void ResizeByServer(QSize size) {
        x.Resize(static_cast<std::uint32_t>(form->winId()), size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }))
            << "the window stayed " << form->width() << " x " << form->height();
        QTest::qWait(50);  // the repaints that follow
    }

    testing::XClient x;
};

TEST_P(XcbResizeTest, TheScreenShowsEveryControlAfterTheWindowGrowsBack) {
    ASSERT_TRUE(x.connected());
    const ResizeCase& rc = GetParam();
    // A window manager keeps the learner above the window's minimum size; the fault lay in how
    // the toolkit repaints after a resize by the server, which these sizes below it show.
    form->setMinimumSize(0, 0);
    if (rc.decided) {
        Click(c().command1);
    }
    ResizeByServer(rc.narrow);
    ResizeByServer(rc.wide);
    EXPECT_EQ(testing::PictureDifference(testing::ShownPicture(form.get()),
                                         testing::FreshPicture(form.get())),
              "");
    // And it stays so when the learner then presses 初期画面へ.
    Click(c().command3);
    QTest::qWait(50);
    EXPECT_EQ(testing::PictureDifference(testing::ShownPicture(form.get()),
                                         testing::FreshPicture(form.get())),
              "")
        << "after 初期画面へ";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, XcbResizeTest,
    ::testing::Values(ResizeCase{"decided_240x300", true, {240, 300}, {829, 412}},
                      ResizeCase{"setup_240x300", false, {240, 300}, {829, 412}},
                      ResizeCase{"decided_60x40_to_1000x500", true, {60, 40}, {1000, 500}}),
    [](const auto& info) { return std::string(info.param.name); });

// No window manager runs on the test's server, so nothing carries out a request for full
// screen: the window keeps its size, and the menu must not say otherwise.
TEST_F(XcbFullScreenTest, WithoutAWindowManagerTheTickFollowsTheWindowNotTheRequest) {
    PictureMenu* menu = form->findChild<PictureMenu*>();
    ASSERT_NE(menu, nullptr);
    const QSize before = form->size();
    menu->fullScreenAction()->trigger();
    QTest::qWait(300);
    EXPECT_EQ(form->size(), before);
    EXPECT_FALSE(menu->fullScreenAction()->isChecked());
    EXPECT_FALSE(menu->leaveFullScreenAction()->isEnabled()) << "Esc armed";
    menu->fullScreenAction()->trigger();
    QTest::qWait(100);
    EXPECT_EQ(form->size(), before);
    EXPECT_FALSE(menu->fullScreenAction()->isChecked());
}

}  // namespace
}  // namespace korvanto
