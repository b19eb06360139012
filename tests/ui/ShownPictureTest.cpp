// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen shows of the window, against a fresh painting of it.

#include <QPushButton>
#include <QTimer>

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

}  // namespace
}  // namespace korvanto
