// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen shows of the window, against a fresh painting of it.

#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "support/PictureCompare.h"
#include "support/ShownPicture.h"
#include "support/WindowFixture.h"

namespace korvanto {
namespace {

class ShownPictureTest : public testing::WindowFixture {
  protected:
    std::string Difference() {
        QCoreApplication::processEvents();
        return testing::PictureDifference(testing::ShownPicture(form.get()),
                                          testing::FreshPicture(form.get()));
    }
};

TEST_F(ShownPictureTest, AResetDuringARollShowsEveryOptionAgain) {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    form->resize(230, 153);
    form->resize(862, 193);
    Click(c().option1[0]);
    Click(c().command1);
    c().hScroll2->setValue(5);
    std::string during;
    QTimer::singleShot(40, form.get(), [&] {
        Click(c().command3);
        during = Difference();
    });
    Click(c().command2);
    EXPECT_EQ(during, "") << "inside the roll's wait";
    EXPECT_EQ(Difference(), "") << "after the roll";
}

// During a roll the step bar repaints only around its thumb, inside the window's repaint of
// each frame: every frame's wait shows the bar as a fresh painting of it shows it.
TEST_F(ShownPictureTest, EveryFrameOfARollShowsTheStepBarAsPaintedAfresh) {
    Click(c().option1[3]);
    Click(c().command1);
    c().hScroll2->setValue(1);
    QCoreApplication::processEvents();  // the learner's next click comes after the bar is shown
    const QRect bar = c().hScroll1->geometry();
    std::vector<std::string> differences;
    // Queued: it runs in the frame's wait, once the frame is on the screen.
    QObject::connect(
        c().hScroll1, &QScrollBar::valueChanged, form.get(),
        [&](int step) {
            const std::string difference =
                testing::PictureDifference(testing::ShownPicture(form.get()).copy(bar),
                                           testing::FreshPicture(form.get()).copy(bar));
            if (!difference.empty()) {
                differences.push_back("at " + std::to_string(step) + ": " + difference);
            }
        },
        Qt::QueuedConnection);
    Click(c().command2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(differences.empty())
        << differences.size() << " frames, first " << differences.front();
}

}  // namespace
}  // namespace korvanto
