// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/ExplanationPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "form/FormDescription.h"
#include "ui/settings/QtText.h"

namespace korvanto {

namespace {

// Shows a title, a readout of plain labels, a check box and a scrolling rich-text working, and
// refills the readout and working from PanelContent. Show updates just the parts its change flags
// name. setLanguage and setZoom restyle what is already there through ApplyFonts. The panel keeps
// the last lines and their plain text, so that a zoom and text() need no content passed in.
// Toggling the check box changes no text here: it calls workingShown_, and workingShown() tells
// the box's state.
constexpr double kTitlePoints = 12.0;
constexpr int kMargin = 8;
constexpr int kSpacing = 6;

// The working is parsed as HTML, so a less-than sign or an ampersand in a line must be escaped or
// it would be read as markup.
QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Lines as rich text: a heading and a total stand out, a line of working is indented under its
// heading.
QString Html(const std::vector<ExplanationLine>& lines, double zoom) {
    const auto px = [zoom](int length) {
        // Rounded to whole pixels, halves upwards: a length of 2 at zoom 1.25 is 2.5 and becomes
        // 3px.
        return QString::number(std::lround(length * zoom)) + QStringLiteral("px");
    };
    const QString heading = QStringLiteral("<p style='margin:%1 0 %2 0'><b>").arg(px(6), px(2));
    // %1 stands twice, and one arg() fills both: 2 above and below, 12 on the left, before
    // zooming.
    const QString total = QStringLiteral("<p style='margin:%1 0 %1 %2'><b>").arg(px(2), px(12));
    const QString working = QStringLiteral("<p style='margin:0 0 %1 %2'>").arg(px(2), px(12));
    QString html;
    for (const ExplanationLine& line : lines) {
        switch (line.kind) {
            case ExplanationLineKind::Heading:
                html += heading + Escaped(line.text) + QStringLiteral("</b></p>");
                break;
            case ExplanationLineKind::Total:
                html += total + Escaped(line.text) + QStringLiteral("</b></p>");
                break;
            default:
                html += working + Escaped(line.text) + QStringLiteral("</p>");
                break;
        }
    }
    return html;
}

QString PlainText(const std::vector<ExplanationLine>& lines) {
    QStringList texts;
    for (const ExplanationLine& line : lines) {
        texts << QString::fromStdString(line.text);
    }
    return texts.join(QLatin1Char('\n'));
}

QLabel* TextLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable with the mouse and copied from its menu; not by the keyboard, which would take
    // Page Down and Page Up from the presenter's remote.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

QFont ExplanationPanel::TextFont(Language language, double points) {
    QFont font = QApplication::font();
    if (!IsPlatformFace(Face::Gothic, language)) {
        const std::string_view family = FaceFamilies(Face::Gothic, language).front();
        font = QFont(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    }
    // Set whichever font was taken, so the application font's own size never shows; `points` must
    // be above zero, as Qt refuses other sizes.
    font.setPointSizeF(points);
    // Merging in other faces for the mathematics' signs (≒, ², −) where the face lacks them.
    return font;
}

ExplanationPanel::ExplanationPanel(QWidget* parent, QStyle* style, Language language)
    : QFrame(parent), language_(language) {
    setObjectName(QStringLiteral("Explanation"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);  // opaque: the picture is never painted beneath it
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 244));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("ExplanationTitle"));
    readout_ = new QWidget(this);
    readout_->setObjectName(QStringLiteral("ExplanationReadout"));
    auto* lines = new QVBoxLayout(readout_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    whole_ = new QCheckBox(this);
    whole_->setObjectName(QStringLiteral("ExplanationWholeWorking"));
    // setStyle takes no ownership: the caller's style must outlive the check box.
    whole_->setStyle(style);
    connect(whole_, &QCheckBox::toggled, this, [this] {
        // Tested at each toggle, so the callback may be set after construction or left empty.
        if (workingShown_) {
            workingShown_();
        }
    });
    working_ = TextLabel(this);
    working_->setObjectName(QStringLiteral("ExplanationWorking"));
    working_->setTextFormat(Qt::RichText);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(working_);
    // The label follows the viewport's width and wraps to it, which it must, as there is no
    // horizontal scroll bar.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page keys are the remote's: the working scrolls by the wheel, the bar and a drag.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the label's background filling on. With both off,
    // the panel's own colour shows through.
    working_->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(readout_);
    layout->addWidget(whole_);
    layout->addWidget(scroll_, 1);
    // Takes the room the working leaves before a shape is decided.
    layout->addStretch(0);
    // These come last because they reach into the labels, the check box and the layout made above.
    setLanguage(language);
    setZoom(1.0);
}

void ExplanationPanel::setLanguage(Language language) {
    language_ = language;
    title_->setText(QtText(language, TextId::ExplainTitle));
    whole_->setText(QtText(language, TextId::ExplainWholeWorking));
    setAccessibleName(QtText(language, TextId::ExplainTitle));
    ApplyFonts();
}

void ExplanationPanel::setZoom(double zoom) {
    zoom_ = zoom;
    const int margin = static_cast<int>(std::lround(kMargin * zoom));
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(static_cast<int>(std::lround(kSpacing * zoom)));
    ApplyFonts();
    // The paragraph margins are pixel numbers inside the HTML and do not follow the font, so the
    // text is built again for the new zoom.
    if (!workingLines_.empty()) {
        working_->setText(Html(workingLines_, zoom_));
    }
}

void ExplanationPanel::ApplyFonts() {
    QFont title = TextFont(language_, kTitlePoints * zoom_);
    title.setBold(true);
    title_->setFont(title);
    const QFont text = TextFont(language_, kTextPoints * zoom_);
    readout_->setFont(text);
    for (QLabel* line : readoutLines_) {
        line->setFont(text);
    }
    whole_->setFont(text);
    working_->setFont(text);
}

void ExplanationPanel::Show(const PanelContent& content, PanelContent::Changes changes, bool now) {
    if (changes.readout) {
        readoutText_ = PlainText(content.readout());
        const std::vector<ExplanationLine>& lines = content.readout();
        // Labels are added but never removed. When the readout shrinks from five lines to three,
        // the last two are emptied and hidden below, ready for a longer one.
        while (readoutLines_.size() < lines.size()) {
            // Plain labels, their text their accessible name: a selectable label lays out a
            // whole document for every frame.
            auto* line = new QLabel(readout_);
            line->setWordWrap(true);
            line->setTextFormat(Qt::PlainText);
            // ApplyFonts gives the working and the readout lines the same font, so a label made
            // later matches the current zoom and language.
            line->setFont(working_->font());
            readout_->layout()->addWidget(line);
            readoutLines_.push_back(line);
        }
        QRegion changed;
        for (std::size_t i = 0; i < readoutLines_.size(); ++i) {
            QLabel* line = readoutLines_[i];
            const bool shown = i < lines.size();
            const QString text = shown ? QString::fromStdString(lines[i].text) : QString();
            // An unchanged line is left alone, which spares it a layout and keeps it out of the
            // region to repaint.
            if (line->text() != text) {
                line->setText(text);
                changed += line->geometry();
            }
            line->setVisible(shown);
        }
        // repaint() paints within this call, while setText alone only schedules painting for the
        // event loop. The region is in readout_'s coordinates, as the labels are its children.
        if (now && !changed.isEmpty()) {
            readout_->repaint(changed);  // the changed lines, at once
        }
    }
    if (changes.working) {
        // Kept for setZoom, which builds the HTML again without a PanelContent at hand.
        workingLines_ = content.working();
        workingText_ = PlainText(workingLines_);
        working_->setText(Html(workingLines_, zoom_));
        // The label's own text holds markup, so the plain lines are given as its accessible name.
        working_->setAccessibleName(workingText_);
        // Nothing to work out before a shape is decided.
        scroll_->setVisible(!content.working().empty());
        whole_->setVisible(!content.working().empty());
        if (now) {
            scroll_->viewport()->repaint();
        }
    }
}

WorkingShown ExplanationPanel::workingShown() const {
    // The box keeps its state while hidden, so the choice still holds when a working appears
    // again.
    return whole_->isChecked() ? WorkingShown::Whole : WorkingShown::SoFar;
}

QString ExplanationPanel::text() const {
    QStringList texts{title_->text(), readoutText_, whole_->text()};
    // Without a working the text ends at the check box's caption, with no empty last line. The
    // caption is included even while the box is hidden.
    if (!workingText_.isEmpty()) {
        texts << workingText_;
    }
    return texts.join(QLatin1Char('\n'));
}

}  // namespace korvanto
