// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

#include "form/PanelContent.h"
#include "text/Catalogue.h"

class QCheckBox;
class QLabel;
class QScrollArea;
class QStyle;

namespace korvanto {

// 解説 beside the picture: where the roll stands, then the working, as text a learner can select
// and a screen reader reads, with 式をすべて表示 to show the whole working at once. It shows
// what the window's PanelContent holds, and lays out again only the part that changed.
class ExplanationPanel final : public QFrame {
    Q_OBJECT
  public:
    // `style` draws the check box's indicator at the window's zoom.
    ExplanationPanel(QWidget* parent, QStyle* style, Language language);

    void setLanguage(Language language);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // Shows the parts `changes` names; `now` paints where the roll stands at once, as a play
    // frame must reach the screen before its wait.
    void Show(const PanelContent& content, PanelContent::Changes changes, bool now);

    WorkingShown workingShown() const;
    // Called when the learner ticks or clears 式をすべて表示.
    void setWorkingShownHandler(std::function<void()> handler) {
        workingShown_ = std::move(handler);
    }

    // The panel's text and the guide's labels: the Gothic face in Japanese, the platform's in
    // other languages, at `points` (the zoom included).
    static QFont TextFont(Language language, double points);
    static constexpr double kTextPoints = 10.5;

    QCheckBox* wholeWorking() const { return whole_; }
    // Where the roll stands, a label a line: a frame lays out again only the lines it changed.
    const std::vector<QLabel*>& readoutLines() const { return readoutLines_; }
    QLabel* working() const { return working_; }
    // Everything the panel says, as plain text.
    QString text() const;

  private:
    void ApplyFonts();

    Language language_;
    double zoom_ = 1.0;
    QLabel* title_;
    QCheckBox* whole_;
    QWidget* readout_;
    std::vector<QLabel*> readoutLines_;
    QScrollArea* scroll_;
    QLabel* working_;
    QString readoutText_;
    QString workingText_;
    std::vector<ExplanationLine> workingLines_;
    std::function<void()> workingShown_;
};

}  // namespace korvanto
