// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LanguageFixture.h"

// Run under the locale of the test's environment: the window opens in the language that
// KORVANTO_EXPECTED_LANGUAGE names.

namespace korvanto {
namespace {

using SystemLanguageTest = testing::LanguageFixture;

Language Expected() {
    return *Language::OfCode(qgetenv("KORVANTO_EXPECTED_LANGUAGE").toStdString());
}

TEST_F(SystemLanguageTest, OpensInTheLanguageTheSystemAsksFor) {
    EXPECT_EQ(form->language(), Expected());
    ExpectCaptionsIn(Expected());
    ExpectLayoutWhole();
    Click(c().option1[3]);
    Click(c().command1);
    ASSERT_TRUE(c().command2->isVisible());
    ExpectLayoutWhole();
}

TEST_F(SystemLanguageTest, TheMenusChoiceOverridesTheSystemAfterARestart) {
    const Language other = Expected() == testing::kEnglish ? testing::kJapanese : testing::kEnglish;
    form->pictureMenu()->languageAction(other)->trigger();
    form = std::make_unique<Form1>();
    form->show();
    EXPECT_EQ(form->language(), other);
    ExpectCaptionsIn(other);
}

}  // namespace
}  // namespace korvanto
