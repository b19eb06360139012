// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RollingWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/window/CheckButton.h"
#include "ui/window/OptionButton.h"

namespace korvanto::bench {

// Works the real window through its own controls and tallies what comes out: an event filter
// counts the window's paint events, and a connection on the step bar collects each new value. A
// roll's frame count is the difference of the tally across the click, so paints from the set-up or
// from Rewind() don't enter it.
bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints;
    }
    return false;
}

RollingWindow::RollingWindow(QSize size, int delay, bool explanation) {
    form_.resize(size);
    form_.show();
    (void)QTest::qWaitForWindowExposed(&form_);
    const FormControls& c = form_.controls();
    c.option1[3]->click();  // 中心角60°
    c.command1->click();
    for (CheckButton* box : c.check1) {
        box->setChecked(true);
    }
    c.hScroll2->setValue(delay);
    form_.SetExplanationShown(explanation);
    QCoreApplication::processEvents();
    form_.installEventFilter(&counter_);
    QObject::connect(c.hScroll1, &QScrollBar::valueChanged, &form_,
                     [this](int step) { steps_.push_back(step); });
}

void RollingWindow::Rewind() {
    // Unless the bar already stands at 0, this emits valueChanged and leaves a 0 in steps_; Roll()
    // clears it before the click.
    form_.controls().hScroll1->setValue(0);
    QCoreApplication::processEvents();
}

int RollingWindow::Roll() {
    steps_.clear();
    const int before = counter_.paints;
    // The tally is read as soon as click() returns, so the roll has to run to its end inside the
    // button's handler.
    form_.controls().command2->click();
    return counter_.paints - before;
}

}  // namespace korvanto::bench
