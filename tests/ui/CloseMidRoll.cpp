// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closes the window during a wait of play loops nested one, two or three levels deep, the way
// the program runs: the window on the stack of main, QApplication::exec. Exits with status 0 only
// if the close waited for the loops to unwind, no frame was shown after it, the window then
// closed and the application ended normally.
//
// usage: close_mid_roll LEVELS HOW
//   LEVELS  1 to 3: play buttons pressed inside each other's waits before the close
//   HOW     close       QWidget::close()
//           window      QWindow::close(), as the title bar's close button does
//           event       a spontaneous QCloseEvent to the window, as a window manager sends it
//           twice       two close requests in the same wait
//           then-play   a close, then a click on 最後まで転がす in the same wait

#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/Pointer.h"
#include "ui/window/Form1.h"
#include "ui/window/JapaneseFonts.h"
#include "ui/window/OptionButton.h"

namespace {

using korvanto::Form1;

using korvanto::testing::Click;

// Returns whether the window accepted the request at once.
bool RequestClose(Form1& form, const std::string& how) {
    if (how == "window") {
        return form.windowHandle()->close();
    }
    if (how == "event") {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::sendEvent(form.windowHandle(), &event);
        return event.isAccepted();
    }
    return form.close();
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc == 3 ? std::atoi(argv[1]) : 0;
    const std::string how = argc == 3 ? argv[2] : "";
    if (levels < 1 || levels > 3 ||
        (how != "close" && how != "window" && how != "event" && how != "twice" &&
         how != "then-play")) {
        std::fprintf(stderr, "usage: %s 1|2|3 close|window|event|twice|then-play\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    korvanto::InstallJapaneseFontSubstitutes();

    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window never appeared\n");
        return 1;
    }
    const korvanto::FormControls& c = form.controls();
    Click(c.option1[2]);
    Click(c.command1);
    c.hScroll2->setValue(5);

    // Outermost first: to the end from 0, one phase on, one phase back.
    const std::array<QPushButton*, 3> buttons{c.command2, c.command5, c.command4};
    int running = 0;  // play clicks under way
    int nextLevel = 0;
    bool requested = false;
    bool acceptedAtOnce = false;
    bool visibleAfterRequest = false;
    int runningAtRequest = 0;
    int framesAfterRequest = 0;

    // The first frame after each click arms the next level, which then runs inside that wait.
    QObject::connect(c.hScroll1, &QScrollBar::valueChanged, &form, [&] {
        if (requested) {
            ++framesAfterRequest;
        }
        if (nextLevel == 0) {
            return;
        }
        const int level = nextLevel;
        nextLevel = 0;
        QTimer::singleShot(0, &form, [&, level] {
            if (level > levels) {
                requested = true;
                runningAtRequest = running;
                acceptedAtOnce =
                    RequestClose(form, how == "event" || how == "window" ? how : "close");
                if (how == "twice") {
                    acceptedAtOnce = RequestClose(form, "close") || acceptedAtOnce;
                }
                if (how == "then-play") {
                    Click(c.command2);
                }
                visibleAfterRequest = form.isVisible();
                return;
            }
            ++running;
            nextLevel = level + 1;
            Click(buttons[level - 1]);
            --running;
        });
    });
    QTimer::singleShot(0, &form, [&] {
        ++running;
        nextLevel = 2;
        Click(buttons[0]);
        --running;
    });

    const int status = QApplication::exec();

    int failures = 0;
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "close_mid_roll %d %s: %s\n", levels, how.c_str(), what);
            ++failures;
        }
    };
    expect(requested, "the close was never requested");
    expect(runningAtRequest == levels, "the close came at another level of nesting");
    expect(!acceptedAtOnce, "the window accepted the close while loops ran on it");
    expect(visibleAfterRequest, "the window went away while loops ran on it");
    expect(framesAfterRequest == 0, "frames were shown after the close request");
    expect(!form.isVisible(), "the window stayed open after the loops had unwound");
    expect(!form.isPlaying(), "a play loop still runs");
    expect(status == 0, "the event loop ended with an error");
    return failures == 0 ? 0 : 1;
}
