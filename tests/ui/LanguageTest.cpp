// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QSettings>
#include <QTimer>

#include "ui/LanguageFixture.h"
#include "ui/picture/AboutDialog.h"

namespace korvanto {
namespace {

using LanguageTest = testing::LanguageFixture;
using testing::Caption;
using testing::kEnglish;
using testing::kJapanese;

// Holds only while no language choice is stored, since a stored one wins over the locale. The
// fixture's destructor removes that key after each test.
TEST_F(LanguageTest, UnderTheCLocaleTheWindowSpeaksJapanese) {
    EXPECT_EQ(form->language(), kJapanese);
    ExpectCaptionsIn(kJapanese);
}

TEST_F(LanguageTest, EnglishCaptionsGrowOnlyToTheRightAndCoverNothing) {
    // Keyed by widget pointer, so the comparison below also needs the language change to keep the
    // same control objects; at() throws for a control that was not there before.
    const std::map<QWidget*, QRect> japanese = Geometries();
    form->setLanguage(kEnglish);
    ExpectCaptionsIn(kEnglish);
    for (const auto& [control, was] : Geometries()) {
        if (control == c().label1 || control == c().label2 || control == c().label3) {
            EXPECT_EQ(control->pos(), japanese.at(control).topLeft());  // they size themselves
            continue;
        }
        EXPECT_EQ(control->x(), japanese.at(control).x());
        EXPECT_EQ(control->y(), japanese.at(control).y());
        EXPECT_EQ(control->height(), japanese.at(control).height());
        EXPECT_GE(control->width(), japanese.at(control).width());
    }
    // Looks only at the controls shown at the moment, hence one call in each mode.
    ExpectLayoutWhole();  // setup mode
    Click(c().option1[1]);
    Click(c().command1);
    ASSERT_TRUE(c().command2->isVisible());
    ExpectLayoutWhole();  // decided mode
    // 829 is the window's width at 100% zoom; a larger minimum would force the window wider when
    // the language changes.
    EXPECT_LE(form->minimumWidth(), 829);
}

TEST_F(LanguageTest, ChangingTheLanguageRedrawsTheCaptionsAndKeepsTheLesson) {
    const std::map<QWidget*, QRect> japanese = Geometries();
    Click(c().option1[2]);
    Click(c().command1);
    c().hScroll1->setValue(200);
    // A copy by value, so it keeps these pixels when the surface is drawn again.
    const QImage picture = form->surface().visiblePicture();
    const QSize size = form->size();

    form->setLanguage(kEnglish);
    EXPECT_EQ(Caption(c().command2), QtText(kEnglish, TextId::Command2));
    EXPECT_EQ(form->size(), size);
    EXPECT_EQ(c().text1->text(), QStringLiteral("200"));
    EXPECT_EQ(form->isPlaying(), false);
    EXPECT_EQ(c().hScroll1->value(), 200);
    EXPECT_TRUE(c().command2->isVisible());
    EXPECT_EQ(DifferingPixels(form->surface().visiblePicture(), picture), 0);

    form->setLanguage(kJapanese);
    ExpectCaptionsIn(kJapanese);
    // The first geometries were taken in setup mode and these in decided mode, so deciding must
    // not move a control either, hidden ones included.
    EXPECT_EQ(Geometries(), japanese);
}

TEST_F(LanguageTest, ChangingTheLanguageInTheMiddleOfARollLetsItGoOn) {
    Click(c().option1[2]);
    Click(c().command1);
    c().hScroll2->setValue(0);
    bool changedWhilePlaying = false;
    // Click below blocks until the roll ends, so this fires from the event processing inside the
    // play loop, while the captured locals are still alive. If it fired after the roll, the flag
    // would stay false.
    QTimer::singleShot(5, form.get(), [&] {
        changedWhilePlaying = form->isPlaying();
        form->pictureMenu()->languageAction(kEnglish)->trigger();
    });
    c().hScroll2->setValue(10);
    Click(c().command2);  // returns when the roll has ended
    EXPECT_TRUE(changedWhilePlaying);
    EXPECT_FALSE(form->isPlaying());
    EXPECT_EQ(c().hScroll1->value(), 360);
    EXPECT_EQ(c().text1->text(), QStringLiteral("360"));
    EXPECT_EQ(Caption(c().command2), QtText(kEnglish, TextId::Command2));
    EXPECT_TRUE(c().command2->isVisible());
}

TEST_F(LanguageTest, TheAboutBoxFollowsTheLanguageWhileOpen) {
    form->pictureMenu()->ShowAbout();
    AboutDialog* about = form->pictureMenu()->aboutDialog();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QtText(kJapanese, TextId::MenuAbout));
    // The same dialog object is checked before and after, so the open box itself must be retitled
    // and refilled.
    form->setLanguage(kEnglish);
    EXPECT_EQ(about->windowTitle(), QtText(kEnglish, TextId::MenuAbout));
    const QLabel* text = about->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), AboutDialog::Text(kEnglish));
    EXPECT_TRUE(text->text().contains(QStringLiteral("The Korvanto developers")));
    EXPECT_TRUE(AboutDialog::Text(kJapanese).contains(QStringLiteral("Korvanto 開発者一同")));
    about->close();
}

TEST_F(LanguageTest, TheMenusChoiceOverridesTheLocaleAndSurvivesARestart) {
    form->pictureMenu()->languageAction(kEnglish)->trigger();
    EXPECT_EQ(form->language(), kEnglish);
    ExpectCaptionsIn(kEnglish);
    EXPECT_EQ(QSettings(QStringLiteral("korvanto"), QStringLiteral("korvanto"))
                  .value(QStringLiteral("language")),
              QStringLiteral("en"));

    // The new window is constructed before the assignment destroys the old one, so the choice must
    // already be stored when it is made, not on closing.
    form = std::make_unique<Form1>();  // a new start, under the same C locale
    form->show();
    EXPECT_EQ(form->language(), kEnglish);
    ExpectCaptionsIn(kEnglish);

    // Japanese is also the locale's default, but a leftover "en" would still turn the next window
    // English, so the stored choice must really change.
    form->pictureMenu()->languageAction(kJapanese)->trigger();
    form = std::make_unique<Form1>();
    EXPECT_EQ(form->language(), kJapanese);
    ExpectCaptionsIn(kJapanese);
}

}  // namespace
}  // namespace korvanto
