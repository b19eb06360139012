// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that has changed its language and zoom, in any order and in any mode, is the window
// a fresh start in that language and zoom opens: the form is laid out again from the start on
// every change, never patched. Runs at device pixel ratios 1 and 2 (the second program sets
// QT_SCALE_FACTOR=2).

#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <sstream>

#include "support/CaseName.h"
#include "ui/LanguageFixture.h"
#include "ui/picture/AboutDialog.h"
#include "ui/settings/LanguageSetting.h"

namespace korvanto {
namespace {

using testing::kEnglish;
using testing::kJapanese;

constexpr int kSetup = -2;    // not decided
constexpr int kDragged = -1;  // decided without a preset

// What the learner sees of one control.
struct ControlLook {
    QRect geometry;
    QString family;    // asked for
    QString resolved;  // the face the machine gives for it
    double points = 0;
    QString caption;
    bool visible = false;
    QString styleSheet;
    int indicator = 0;  // the style's indicator or arrow size for it
};

struct WindowLook {
    double zoom = 0;
    QSize size;
    QSize minimum;
    double menuPoints = 0;
    std::map<QString, ControlLook> controls;  // by the control's name
};

WindowLook LookOf(const Form1& form) {
    WindowLook look{form.zoom(),
                    form.size(),
                    form.minimumSize(),
                    form.pictureMenu()->menu()->font().pointSizeF(),
                    {}};
    for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName().isEmpty()) {
            continue;  // the menu
        }
        const bool bar = qobject_cast<const QScrollBar*>(w) != nullptr;
        look.controls[w->objectName()] = ControlLook{
            w->geometry(), w->font().family(), QFontInfo(w->font()).family(),
            w->font().pointSizeF(),
            // The text boxes hold the lesson's step and angle, not a caption.
            qobject_cast<const QLineEdit*>(w) == nullptr ? w->property("text").toString() : "",
            w->isVisibleTo(&form), w->styleSheet(),
            w->style()->pixelMetric(bar ? QStyle::PM_ScrollBarExtent : QStyle::PM_IndicatorWidth,
                                    nullptr, w)};
    }
    return look;
}

// Every way `actual` differs from `expected`, one line each; empty where they are the same.
std::string Differences(const WindowLook& expected, const WindowLook& actual) {
    std::ostringstream out;
    const auto differ = [&out](const std::string& what, const auto& e, const auto& a) {
        if (!(e == a)) {
            QString shownE;
            QString shownA;
            QDebug(&shownE) << e;
            QDebug(&shownA) << a;
            out << "\n  " << what << ": " << shownA.toStdString() << " instead of "
                << shownE.toStdString();
        }
    };
    differ("zoom", expected.zoom, actual.zoom);
    differ("window size", expected.size, actual.size);
    differ("minimum size", expected.minimum, actual.minimum);
    differ("menu's points", expected.menuPoints, actual.menuPoints);
    differ("controls", expected.controls.size(), actual.controls.size());
    for (const auto& [name, e] : expected.controls) {
        if (!actual.controls.contains(name)) {
            out << "\n  " << name.toStdString() << " missing";
            continue;
        }
        const ControlLook& a = actual.controls.at(name);
        const std::string of = name.toStdString() + " ";
        differ(of + "geometry", e.geometry, a.geometry);
        differ(of + "family", e.family, a.family);
        differ(of + "face", e.resolved, a.resolved);
        differ(of + "points", e.points, a.points);
        differ(of + "caption", e.caption, a.caption);
        differ(of + "visible", e.visible, a.visible);
        differ(of + "style sheet", e.styleSheet, a.styleSheet);
        differ(of + "indicator", e.indicator, a.indicator);
    }
    return out.str();
}

class FreshWindowTest : public testing::LanguageFixture {
  protected:
    // A new start in `language` with `zoom` kept from before, brought to `mode`: kSetup, or
    // decided with that preset (kDragged: the untouched default).
    WindowLook FreshLook(Language language, double zoom, int mode) {
        WindowLook look;
        {
            KeepLanguage(language);
            Form1 fresh;
            fresh.SetZoom(zoom);  // as the program starts: the kept zoom before the window shows
            fresh.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&fresh));
            EXPECT_EQ(fresh.language(), language);
            BringTo(fresh, mode);
            look = LookOf(fresh);
        }
        // The window under test takes the keys again.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return look;
    }

    static void BringTo(Form1& window, int mode) {
        if (mode == kSetup) {
            return;
        }
        if (mode >= 0) {
            Click(window.controls().option1[static_cast<std::size_t>(mode)]);
        }
        Click(window.controls().command1);
        EXPECT_TRUE(window.controls().command2->isVisible());
    }

    void ChooseLanguage(Language language) {
        form->pictureMenu()->languageAction(language)->trigger();
        ASSERT_EQ(form->language(), language);
    }

    // Ctrl+= or Ctrl+- until the zoom in force is `wanted`; Ctrl+0 for 100%.
    void ZoomByKeysTo(double wanted) {
        if (wanted == 1.0) {
            QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        }
        for (int i = 0; i < 10 && form->zoom() != wanted; ++i) {
            QTest::keyClick(form.get(), form->zoom() < wanted ? Qt::Key_Equal : Qt::Key_Minus,
                            Qt::ControlModifier);
        }
        ASSERT_EQ(form->zoom(), wanted);
    }

    void ExpectFresh(Language language, double zoom, int mode, const std::string& after) {
        EXPECT_EQ(Differences(FreshLook(language, zoom, mode), LookOf(*form)), "")
            << "after " << after;
    }
};

TEST_F(FreshWindowTest, AnySequenceOfZoomsAndLanguagesGivesTheFreshWindow) {
    struct Change {
        Language language;
        double zoom;
    };
    // The faults lay in what a change kept of the one before: English after a zoom, a zoom
    // after English, and back again.
    const Change changes[] = {
        {kJapanese, 1.5}, {kEnglish, 1.5}, {kEnglish, 2.0}, {kEnglish, 0.75},  {kJapanese, 0.75},
        {kJapanese, 3.0}, {kEnglish, 3.0}, {kEnglish, 1.0}, {kJapanese, 1.25}, {kJapanese, 1.0}};
    std::string after = "start";
    for (const Change& change : changes) {
        if (change.language != form->language()) {
            ChooseLanguage(change.language);
        }
        ZoomByKeysTo(change.zoom);
        after += std::string(", ") + std::string(change.language.code()) + " at " +
                 std::to_string(change.zoom);
        ExpectFresh(change.language, change.zoom, kSetup, after);
    }
}

class LanguageAtAZoomTest : public FreshWindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(LanguageAtAZoomTest, InSetupModeInDecidedModeAndInTheMiddleOfARoll) {
    const double zoom = GetParam();
    form->SetZoom(zoom);
    ASSERT_EQ(form->zoom(), zoom);

    ChooseLanguage(kEnglish);
    ExpectFresh(kEnglish, zoom, kSetup, "English in setup mode");

    BringTo(*form, 1);
    ChooseLanguage(kJapanese);
    ExpectFresh(kJapanese, zoom, 1, "Japanese in decided mode");

    // Chosen from inside the play loop's wait, where the roll goes on after it: １回転がす from
    // step 0 to 60, the end of the first tipping of 中心角120°.
    const WindowLook english = FreshLook(kEnglish, zoom, 1);
    c().hScroll2->setValue(10);
    std::string inTheRoll = "the roll never reached the language's change";
    QTimer::singleShot(40, form.get(), [&] {
        ASSERT_TRUE(form->isPlaying());
        ChooseLanguage(kEnglish);
        inTheRoll = Differences(english, LookOf(*form));
    });
    Click(c().command5);  // returns when the roll has ended
    EXPECT_EQ(inTheRoll, "") << "English in the middle of a roll";
    EXPECT_EQ(c().hScroll1->value(), 60) << "the roll went on to its end";
    EXPECT_EQ(Differences(english, LookOf(*form)), "") << "English after the roll";
}

INSTANTIATE_TEST_SUITE_P(Steps, LanguageAtAZoomTest, ::testing::ValuesIn(zoom::kSteps),
                         [](const auto& info) {
                             return "zoom_" + testing::CaseName(zoom::Format(info.param));
                         });

TEST_F(FreshWindowTest, AZoomInTheMiddleOfARollResetsToTheFreshWindow) {
    ChooseLanguage(kEnglish);
    BringTo(*form, 3);
    const WindowLook zoomed = FreshLook(kEnglish, 2.0, kSetup);
    c().hScroll2->setValue(30);
    std::string inTheRoll = "the roll never reached the zoom";
    QTimer::singleShot(40, form.get(), [&] {
        ASSERT_TRUE(form->isPlaying());
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        inTheRoll = Differences(zoomed, LookOf(*form));
    });
    Click(c().command2);
    EXPECT_EQ(inTheRoll, "");
    EXPECT_FALSE(form->isPlaying());
    EXPECT_EQ(Differences(zoomed, LookOf(*form)), "");
}

TEST_F(FreshWindowTest, TheFirstButtonKeepsItsBoxWhereItsCaptionFits) {
    EXPECT_EQ(c().command3->geometry(), QRect(8, 40, 89, 33));
    EXPECT_EQ(c().command1->x() - c().command3->geometry().right() - 1, 7);
    // Every caption of a button fits its classic box in Japanese: none grows.
    EXPECT_EQ(c().command2->geometry(), QRect(696, 40, 121, 33));
    EXPECT_EQ(c().option1[1]->geometry(), QRect(8, 96, 121, 17));
    EXPECT_EQ(c().check1[0]->geometry(), QRect(552, 80, 97, 17));
}

TEST_F(FreshWindowTest, TheIndicatorsAreDrawnWhereTheLayoutKeepsRoomForThem) {
    for (const double zoom : {1.0, 2.0, 2.5}) {
        form->SetZoom(zoom);
        for (QAbstractButton* box : {static_cast<QAbstractButton*>(c().option1[0]),
                                     static_cast<QAbstractButton*>(c().check1[3])}) {
            QStyleOptionButton option;
            option.initFrom(box);
            const bool radio = qobject_cast<QRadioButton*>(box) != nullptr;
            const QRect mark = box->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                box);
            const QRect text = box->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, box);
            const std::string name =
                box->objectName().toStdString() + " at " + std::to_string(zoom);
            EXPECT_EQ(mark.left(), std::lround(1 * zoom)) << name;
            EXPECT_EQ(mark.width(), std::lround(13 * zoom)) << name;
            EXPECT_EQ(text.left(), static_cast<int>(18 * zoom)) << name;
            EXPECT_GT(text.left(), mark.right()) << name;
        }
    }
}

// Runs `answer` on the modal dialog `open` brings up, once it is up.
template <typename Dialog>
void AnswerDialog(const std::function<void()>& open, const std::function<void(Dialog*)>& answer) {
    bool answered = false;
    std::function<void()> poll;
    poll = [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answered = true;
            answer(dialog);
            return;
        }
        QTimer::singleShot(20, poll);
    };
    QTimer::singleShot(20, poll);
    open();
    EXPECT_TRUE(answered);
}

TEST_F(FreshWindowTest, TheMenuAndTheDialogsFollowTheZoom) {
    const double points = QApplication::font().pointSizeF();
    form->SetZoom(2.0);
    EXPECT_DOUBLE_EQ(form->pictureMenu()->menu()->font().pointSizeF(), points * 2);
    EXPECT_DOUBLE_EQ(form->pictureMenu()->languageMenu()->font().pointSizeF(), points * 2);

    form->pictureMenu()->ShowAbout();
    AboutDialog* about = form->pictureMenu()->aboutDialog();
    ASSERT_NE(about, nullptr);
    EXPECT_DOUBLE_EQ(about->findChild<QLabel*>()->font().pointSizeF(), points * 2);
    about->close();
    form->SetZoom(3.0);
    EXPECT_GE(about->height(), about->heightForWidth(about->width()))
        << "the About box shows its whole text, taller than two thirds of the screen";
    form->SetZoom(1.5);
    EXPECT_DOUBLE_EQ(about->findChild<QLabel*>()->font().pointSizeF(), points * 1.5)
        << "an About box already made follows the next zoom";
    EXPECT_DOUBLE_EQ(form->pictureMenu()->menu()->font().pointSizeF(), points * 1.5);

    AnswerDialog<QFileDialog>([&] { form->pictureMenu()->SavePicture(); },
                              [&](QFileDialog* dialog) {
                                  auto* name =
                                      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                  ASSERT_NE(name, nullptr);
                                  EXPECT_DOUBLE_EQ(name->font().pointSizeF(), points * 1.5);
                                  dialog->reject();
                              });
    AnswerDialog<QPrintDialog>([&] { form->pictureMenu()->PrintPicture(); },
                               [&](QPrintDialog* dialog) {
                                   auto* button = dialog->findChild<QPushButton*>();
                                   ASSERT_NE(button, nullptr);
                                   EXPECT_DOUBLE_EQ(button->font().pointSizeF(), points * 1.5);
                                   dialog->reject();
                               });
}

}  // namespace
}  // namespace korvanto
