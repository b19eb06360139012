// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of everything a learner can do to the window: clicks with any button, double
// clicks, the wheel, ticks, drags anywhere, the scroll bars' arrows, tracks and thumbs, keys,
// focus going to another window and back, minimising, hostile sizes, resets and close requests,
// at delays from 0 to 30 ms, with more of the same injected inside the waits of play loops,
// nested several levels deep. After every action it checks what the learner sees: the picture on
// the screen against a fresh drawing of the state, the frames of a play command against the
// rules, the decided shape against a model of deciding, and that no input reached a hidden
// control.
//
// KORVANTO_STORM_SEED=n runs one seed, KORVANTO_STORM_SEEDS=n the seeds 1 to n (default: the CI
// seeds of tests/CMakeLists.txt); KORVANTO_STORM_ACTIONS sets the actions per seed,
// KORVANTO_STORM_TRACE=1 prints every action as it happens. KORVANTO_STORM_XCB=1 runs it on an X
// server of its own (xcb platform, resizes through the server); QT_SCALE_FACTOR sets the device
// pixel ratio.

#pragma once

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "qtsurface/QtPixels.h"
#include "support/ShownPicture.h"
#include "support/WindowControls.h"
#include "support/XClient.h"
#include "ui/HiddenInputWatch.h"
#include "ui/StormModel.h"
#include "ui/StormPicture.h"
#include "ui/window/CheckButton.h"
#include "ui/window/Form1.h"
#include "ui/window/OptionButton.h"

namespace korvanto::storm {

constexpr double kPi = std::numbers::pi;
constexpr int kDefaultActions = 2000;
constexpr int kMaxDepth = 4;  // levels of play loops nested through their waits
// The storm mostly keeps the speed bar near its fast end so that a whole run takes seconds; now
// and then it leaves the learner's pace, up to 30 ms, for a few actions.
constexpr int kFastDelayMs = 2;
constexpr double kSlowPaceChance = 0.03;

// A number from the environment, or `fallback` where it names none.
long EnvNumber(const char* name, long fallback);

// The storm's own event: runs actions inside the wait of the play loop that armed it.
class InjectEvent final : public QEvent {
  public:
    static Type kind() {
        static const Type type = static_cast<Type>(registerEventType());
        return type;
    }
    explicit InjectEvent(int id) : QEvent(kind()), id(id) {}
    const int id;
};

// One seed's storm on one window: its actions are in StormActions.cpp, its checks in
// StormChecks.cpp, the loop that runs them in Storm.cpp.
class Storm final : public QObject {
  public:
    Storm(std::uint32_t seed, int actions);

    // Empty when every invariant held; otherwise the seed, the action and what broke.
    std::string Run();

    std::string Summary() const;
    int nestedActions() const { return nested_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool event(QEvent* event) override;

  private:
    struct Injection {
        int id;
        int depth;
        int framesLeft;
        bool posted = false;
        int batches = 0;
    };

    void CloseMenus();

    // --- randomness, the same on every standard library ------------------------------------

    int Uniform(int lo, int hi) {
        return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    double Real(double lo, double hi) { return lo + (hi - lo) * (rng_() / 4294967296.0); }
    bool Chance(double p) { return Real(0, 1) < p; }
    template <typename T>
    T Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }

    bool Done() const { return !failure_.empty() || performed_ >= budget_; }
    const FormControls& c() const { return form_->controls(); }
    const FigureState& state() const { return form_->state(); }
    bool Decided() const { return state().dragState == DragState::Decided; }

    // --- one action, then the checks ------------------------------------------------------

    void Act(int depth);

    void Name(int index, int depth, const std::string& what);

    void Fail(int index, int depth, const std::string& broken);

    enum Kind {
        Command,
        Play,
        Option,
        Check,
        Press,
        Move,
        Release,
        Drag,
        StepBar,
        SpeedBar,
        Resize,
        Key,
        Shortcut,
        Wheel,
        OtherButton,
        DoubleClick,
        Focus,
        Minimise,
        CloseRequest,
    };

    void Perform(int index, int depth, bool armed);

    // --- input through the window, as the platform delivers it ----------------------------

    // A window that has closed is no longer on the screen: the window system delivers nothing
    // to it, so the rest of an action made of several events (the second click of a double
    // click, the release of a press) goes nowhere.
    bool OnScreen();

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton which = Qt::LeftButton);

    void Click(QPointF at);

    static QString Caption(QWidget* w);

    static std::vector<QWidget*> VisibleOf(QWidget* form, const std::vector<QWidget*>& all);

    QPointF Inside(QWidget* w);

    // A click on one of the visible candidates, anywhere inside it.
    void ClickOneOf(int index, int depth, const std::vector<QWidget*>& candidates);

    // A play button. When nothing is armed to run inside its waits, the command's frames are
    // held to the rules one by one.
    void PlayOneOf(int index, int depth, bool armed);

    // A point of the client area: near A, on the circle A runs on, far away, on and below the
    // ground line, exactly above O, or any pixel, over the controls and outside the window too.
    QPointF SomePoint(std::string& where);

    // Over one of the visible controls, or somewhere on the client area.
    QPointF ControlOrClientArea(std::string& where);

    void MouseOnClientArea(int index, int depth, QEvent::Type type);

    void ClickOtherButton(int index, int depth);

    void DoubleClickSomewhere(int index, int depth);

    // As the platform delivers it: to the control under the pointer, on to its parents if it
    // does not take it.
    void TurnWheel(int index, int depth);

    // The focus goes to another window of the program's and comes back later.
    void MoveFocus(int index, int depth);

    void MinimiseAndRestore(int index, int depth);

    // As the title bar's button, a window manager or the program itself asks.
    void RequestClose(int index, int depth);

    // A drag of A around O towards some angle, in small moves, and the release.
    void DragA(int index, int depth);

    // A part of a scroll bar, in the window's coordinates.
    static QRect Part(QScrollBar* bar, QStyle::SubControl part);

    // Presses the thumb, drags it along to x (bar coordinates) and releases it there.
    void ThumbTo(QScrollBar* bar, double x);

    void UseBar(int index, int depth, QScrollBar* bar, const std::string& name);

    // On X, half the resizes come from another client through the server, as from a window
    // manager; the window learns of them only from the server.
    void ResizeTo(QSize size);

    void ResizeWindow(int index, int depth);

    void PressKey(int index, int depth);
    // The picture's commands by their keys: Ctrl+C, F11 and Esc, F1, Ctrl+S and Ctrl+P (their
    // dialogs cancelled).
    void PressShortcut(int index, int depth);
    void CloseAbout(int index, int depth, bool active);
    // Reads the picture's menu, then closes it or chooses 画像をコピー.
    void UseTheMenu(int index, int depth, QMenu* menu);

    // --- what the storm knows of the state --------------------------------------------------

    void OnFrame(int value);

    // Deciding has just run: what it must have left, from the angle of A it was given.
    void OnDecided();

    // --- the invariants --------------------------------------------------------------------

    std::set<QWidget*> ModeTable() const;
    // A reset keeps what the learner set on the trail boxes and the speed bar.
    void NoteWhatAResetKeeps();
    std::string BrokenKeptAcrossReset() const;
    // The waits between the frames of a play just run, against the speed bar.
    std::string BrokenPace(bool timed);
    // The clipboard holds the picture as the window shows it, after `how`.
    std::string BrokenCopy(const char* how) const;
    // Whether the window covers its screen, whatever state it asked for.
    bool FullScreenShown() const;
    // The menu's 全画面表示 ticked exactly while the window is shown full screen.
    std::string BrokenFullScreenTick() const;

    static std::string Names(const std::set<QWidget*>& widgets);

    std::string Broken(bool topLevel);

    // The decided shape, as the rules decide it from A's angle, until the next reset.
    std::string BrokenDecidedState() const;

    // The surface's picture against a fresh drawing of the state, and what the screen shows of
    // the window against a fresh painting of it.
    // The picture against the storm's own geometry of the roll: the ground line, the vertices,
    // colours and trail marks of the current pose.
    std::string BrokenGeometry();
    std::string BrokenPicture();

    std::string BrokenScreen();

    // KORVANTO_STORM_DUMP=directory keeps the pictures of a failed check there.
    void Dump(const QImage& image, const char* what) const;

    std::string BrokenAfterReset() const;

    // Once the loops have unwound the window is closed, with no frame shown after the request;
    // then the storm opens it again.
    std::string BrokenAfterClose();

    const std::uint32_t seed_;
    const int budget_;
    std::mt19937 rng_;
    bool trace_ = false;
    bool onX_ = false;
    std::optional<testing::XClient> x_;
    std::unique_ptr<QWidget> elsewhere_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<storm::HiddenInputWatch> hiddenInput_;
    QWindow* window_ = nullptr;
    QTimer popupCloser_;

    int performed_ = 0;
    int current_ = 0;   // the innermost action under way
    int resetBy_ = -1;  // the action in which the last reset ran
    // The trail boxes' ticks and the speed just before the last reset.
    std::array<bool, 4> ticksBeforeReset_{};
    int speedBeforeReset_ = 0;
    int failedAt_ = 0;
    std::vector<Injection> injections_;
    std::vector<int> deferred_;  // injections that came during a play under check
    int unnestedPlays_ = 0;
    bool looking_ = false;
    std::vector<int> barValues_;
    bool held_ = false;
    int slowPace_ = 0;  // actions left at the learner's own pace

    std::optional<storm::DecidedModel> model_;
    bool rendered_ = false;
    int renderedStep_ = 0;
    std::array<bool, 4> renderedTrails_{};

    int closeRequestedBy_ = 0;
    bool playingAtClose_ = false;
    int framesAfterClose_ = 0;
    std::string closeBroken_;

    int nested_ = 0;
    int deepest_ = 0;
    int resets_ = 0;
    long frames_ = 0;
    int playsChecked_ = 0;
    long picturesChecked_ = 0;
    long posesProbed_ = 0;
    QElapsedTimer clock_;
    std::vector<std::pair<qint64, int>> frameTimes_;  // of a play under check: when, and the delay
    double fastFrameMs_ = 0;                          // a frame of a timed play at 0 ms
    double slowFrameMs_ = 0;                          // and at 30 ms
    int closes_ = 0;
    int serverResizes_ = 0;
    int menusOpened_ = 0;
    int menusRead_ = 0;
    int dialogsCancelled_ = 0;
    int fullScreens_ = 0;
    long slowActions_ = 0;
    std::deque<std::string> recent_;
    std::string frameBroken_;
    std::string failure_;
};

}  // namespace korvanto::storm
