// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "support/WindowFixture.h"
#include "text/Catalogue.h"
#include "ui/picture/PictureMenu.h"
#include "ui/settings/QtText.h"

namespace korvanto::testing {

inline const Language kJapanese = *Language::OfCode("ja");
inline const Language kEnglish = *Language::OfCode("en");

inline QString Caption(const QWidget* control) {
    return control->property("text").toString();
}

// A shown window, with what a language changes in it: captions, menu entries, layout.
class LanguageFixture : public WindowFixture {
  protected:
    // A choice made in the menu stays with the test that made it.
    ~LanguageFixture() override {
        QSettings(QStringLiteral("korvanto"), QStringLiteral("korvanto"))
            .remove(QStringLiteral("language"));
    }

    // Every control with a caption, with the text it should show.
    std::vector<std::pair<QWidget*, TextId>> Captioned() const {
        std::vector<std::pair<QWidget*, TextId>> list{
            {c().label1, TextId::Label1},     {c().label2, TextId::Label2},
            {c().label3, TextId::Label3},     {c().command1, TextId::Command1},
            {c().command2, TextId::Command2}, {c().command3, TextId::Command3},
            {c().command4, TextId::Command4}, {c().command5, TextId::Command5}};
        for (int i = 0; i < 4; ++i) {
            list.emplace_back(c().option1[i],
                              static_cast<TextId>(static_cast<int>(TextId::Option1_0) + i));
            list.emplace_back(c().check1[i],
                              static_cast<TextId>(static_cast<int>(TextId::Check1_0) + i));
        }
        return list;
    }

    std::map<QWidget*, QRect> Geometries() const {
        std::map<QWidget*, QRect> geometry;
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            geometry[w] = w->geometry();
        }
        return geometry;
    }

    void ExpectCaptionsIn(Language language) {
        for (const auto& [control, id] : Captioned()) {
            EXPECT_EQ(Caption(control), QtText(language, id));
        }
        EXPECT_EQ(c().hScroll1->accessibleName(), QtText(language, TextId::StepBarName));
        EXPECT_EQ(c().hScroll2->accessibleName(), QtText(language, TextId::SpeedBarName));
        QStringList entries;
        for (QAction* action : form->pictureMenu()->menu()->actions()) {
            if (!action->isSeparator()) {
                entries << action->text();
            }
        }
        EXPECT_EQ(
            entries,
            (QStringList{
                QtText(language, TextId::MenuCopy), QtText(language, TextId::MenuCopyFigure),
                QtText(language, TextId::MenuCopyCommand), QtText(language, TextId::MenuSave),
                QtText(language, TextId::MenuPrint), QtText(language, TextId::MenuFullScreen),
                QtText(language, TextId::MenuZoomIn), QtText(language, TextId::MenuZoomOut),
                QtText(language, TextId::MenuZoomReset), QtText(language, TextId::MenuExplanation),
                QtText(language, TextId::MenuGoToStep), QtText(language, TextId::MenuAbout),
                QtText(language, TextId::MenuLanguage)}));
        EXPECT_TRUE(form->pictureMenu()->languageAction(language)->isChecked());
    }

    // No shown control reaches into another deeper than in the lesson's own layout (where
    // neighbours share a pixel), and each shows its caption whole, inside the window. The hint
    // under the playback controls is covered by design.
    void ExpectLayoutWhole() {
        QWidget japanese;
        const FormControls own = CreateFormControls(&japanese, kJapanese);
        std::map<const QWidget*, QRect> box;
        for (const auto& [mine, theirs] : Pairs(own)) {
            box[mine] = theirs->geometry();
        }
        const std::vector<QWidget*> shown = VisibleControls();
        for (QWidget* a : shown) {
            const std::string name = Caption(a).toStdString();
            EXPECT_TRUE(form->rect().contains(a->geometry())) << name;
            EXPECT_LE(a->fontMetrics().horizontalAdvance(Caption(a)), CaptionRoom(a)) << name;
            for (QWidget* b : shown) {
                if (a >= b || a == c().label3 || b == c().label3 || !box.contains(a) ||
                    !box.contains(b)) {
                    continue;
                }
                // How deep one reaches into the other: neighbours share one row or column.
                const auto depth = [](QRect r) {
                    return r.isEmpty() ? 0 : std::min(r.width(), r.height());
                };
                EXPECT_LE(depth(a->geometry() & b->geometry()), depth(box[a] & box[b]))
                    << name << " over " << Caption(b).toStdString();
            }
        }
    }

    // The controls of this window beside the same controls elsewhere.
    std::vector<std::pair<const QWidget*, const QWidget*>> Pairs(const FormControls& other) const {
        std::vector<std::pair<const QWidget*, const QWidget*>> pairs{
            {c().label1, other.label1},     {c().label2, other.label2},
            {c().label3, other.label3},     {c().command1, other.command1},
            {c().command2, other.command2}, {c().command3, other.command3},
            {c().command4, other.command4}, {c().command5, other.command5},
            {c().hScroll1, other.hScroll1}, {c().hScroll2, other.hScroll2}};
        for (std::size_t i = 0; i < 4; ++i) {
            pairs.emplace_back(c().option1[i], other.option1[i]);
            pairs.emplace_back(c().check1[i], other.check1[i]);
        }
        return pairs;
    }

    // The width a control has for its caption's text.
    static int CaptionRoom(const QWidget* control) {
        if (qobject_cast<const QLabel*>(control) != nullptr) {
            return control->width();
        }
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        if (button == nullptr) {
            return std::numeric_limits<int>::max();  // a bar, without a caption
        }
        if (qobject_cast<const QPushButton*>(button) != nullptr) {
            return button->width() - 4;  // inside the border
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        return button->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                             &option, button)
            .width();
    }
};

}  // namespace korvanto::testing
