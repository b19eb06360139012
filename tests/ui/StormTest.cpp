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
// KORVANTO_STORM_SEED=n runs one seed, KORVANTO_STORM_SEEDS=n the seeds 1 to n (default: the
// fixed list below); KORVANTO_STORM_ACTIONS sets the actions per seed, KORVANTO_STORM_TRACE=1
// prints every action as it happens. KORVANTO_STORM_XCB=1 runs it on an X server of its own
// (xcb platform, resizes through the server); QT_SCALE_FACTOR sets the device pixel ratio.

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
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
#include "ui/CheckButton.h"
#include "ui/Form1.h"
#include "ui/HiddenInputWatch.h"
#include "ui/OptionButton.h"
#include "ui/StormModel.h"
#include "ui/StormPicture.h"

namespace korvanto {
namespace {

constexpr double kPi = std::numbers::pi;

QPointF PixelOf(const ViewMapping& view, double x, double y) {
    return ToQPointF(view.WorldToLogical({x, y}));
}

// The seeds every CI run plays (tests/CMakeLists.txt lists the same). Seeds 2 and 3 found the
// hidden controls that kept the keyboard focus after a reset (Form1Test's HiddenFocusTest holds
// that case for good: a change to the storm gives every seed other actions).
constexpr std::uint32_t kCiSeeds[] = {2, 3, 5, 7};

constexpr int kDefaultActions = 2000;
constexpr int kMaxDepth = 4;  // levels of play loops nested through their waits
// The storm mostly keeps the speed bar near its fast end so that a whole run takes seconds; now
// and then it leaves the learner's pace, up to 30 ms, for a few actions.
constexpr int kFastDelayMs = 2;
constexpr double kSlowPaceChance = 0.03;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return std::strtol(text, nullptr, 10);
}

std::vector<std::uint32_t> StormSeeds() {
    if (const long one = EnvNumber("KORVANTO_STORM_SEED", -1); one >= 0) {
        return {static_cast<std::uint32_t>(one)};
    }
    if (const long many = EnvNumber("KORVANTO_STORM_SEEDS", 0); many > 0) {
        std::vector<std::uint32_t> seeds;
        for (long s = 1; s <= many; ++s) {
            seeds.push_back(static_cast<std::uint32_t>(s));
        }
        return seeds;
    }
    return {std::begin(kCiSeeds), std::end(kCiSeeds)};
}

std::string Describe(QPointF p) {
    std::ostringstream out;
    out << "(" << p.x() << ", " << p.y() << ")";
    return out.str();
}

class InjectEvent final : public QEvent {
  public:
    static Type kind() {
        static const Type type = static_cast<Type>(registerEventType());
        return type;
    }
    explicit InjectEvent(int id) : QEvent(kind()), id(id) {}
    const int id;
};

class Storm final : public QObject {
  public:
    Storm(std::uint32_t seed, int actions) : seed_(seed), budget_(actions), rng_(seed) {
        trace_ = EnvNumber("KORVANTO_STORM_TRACE", 0) != 0;
        onX_ = QGuiApplication::platformName() == QLatin1String("xcb");
        if (onX_) {
            x_.emplace();
        }
        // Another window of the program's, to take the focus away now and then.
        elsewhere_ = std::make_unique<QWidget>();
        elsewhere_->setWindowTitle(QStringLiteral("elsewhere"));
        elsewhere_->setGeometry(1000, 700, 120, 80);
        elsewhere_->show();
        form_ = std::make_unique<Form1>();
        form_->show();
        if (!form_->size().isEmpty() && !QTest::qWaitForWindowExposed(form_.get())) {
            failure_ = "the window never appeared";
        }
        window_ = form_->windowHandle();
        hiddenInput_ = std::make_unique<storm::HiddenInputWatch>(form_.get());
        const FormControls& c = form_->controls();
        c.hScroll2->setValue(1);
        // Connected after the window's own handlers, so these see what the handlers did.
        connect(c.hScroll1, &QScrollBar::valueChanged, this, [this](int value) { OnFrame(value); });
        connect(c.command3, &QPushButton::clicked, this, [this] { resetBy_ = current_; });
        connect(c.command1, &QPushButton::clicked, this, [this] { OnDecided(); });
        form_->installEventFilter(this);
        // No menu may hold the storm: one that opens is closed again, and noted.
        connect(&popupCloser_, &QTimer::timeout, this, [this] { CloseMenus(); });
        popupCloser_.start(25);
    }

    // Empty when every invariant held; otherwise the seed, the action and what broke.
    std::string Run() {
        while (!Done()) {
            Act(0);
        }
        return failure_;
    }

    std::string Summary() const {
        std::ostringstream out;
        out << "storm seed " << seed_ << " on " << QGuiApplication::platformName().toStdString()
            << " at device pixel ratio " << form_->devicePixelRatioF() << ": " << performed_
            << " actions (" << nested_ << " inside waits, deepest level " << deepest_ << "), "
            << resets_ << " resets, " << frames_ << " frames, " << playsChecked_
            << " play commands checked frame by frame, " << picturesChecked_
            << " pictures checked, " << closes_ << " closes, " << serverResizes_
            << " resizes through the X server, " << menusOpened_ << " menus opened, "
            << slowActions_ << " actions at the learner's pace";
        return out.str();
    }
    int nestedActions() const { return nested_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_.get() && event->type() == QEvent::Resize &&
            !static_cast<QResizeEvent*>(event)->size().isEmpty()) {
            resetBy_ = current_;
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != InjectEvent::kind()) {
            return QObject::event(event);
        }
        const int id = static_cast<InjectEvent*>(event)->id;
        // A play command under a frame-by-frame check must run with nothing nested in it, and
        // nothing runs while the storm looks at the screen.
        if (unnestedPlays_ > 0 || looking_) {
            deferred_.push_back(id);
            return true;
        }
        // Only the innermost armed injection may run, and only inside a wait; nothing more
        // after a close request.
        if (injections_.empty() || injections_.back().id != id || !injections_.back().posted ||
            !form_->isPlaying() || closeRequestedBy_ > 0) {
            return true;
        }
        const std::size_t slot = injections_.size() - 1;
        const int depth = injections_[slot].depth;
        for (int n = Uniform(1, 4); n > 0 && !Done() && closeRequestedBy_ == 0; --n) {
            Act(depth);
        }
        Injection& injection = injections_[slot];
        if (++injection.batches < 4 && Chance(0.6)) {
            injection.posted = false;
            injection.framesLeft = Uniform(0, 20);
        }
        return true;
    }

  private:
    struct Injection {
        int id;
        int depth;
        int framesLeft;
        bool posted = false;
        int batches = 0;
    };

    void CloseMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            ++menusOpened_;
            popup->close();
        }
    }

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

    void Act(int depth) {
        const int index = ++performed_;
        const int outer = current_;
        current_ = index;
        if (depth > 0) {
            ++nested_;
            deepest_ = std::max(deepest_, depth);
        }
        const bool arm = depth < kMaxDepth && Chance(0.9);
        if (arm) {
            injections_.push_back({index, depth + 1, Uniform(0, 8)});
        }
        const std::size_t armedAt = injections_.size();

        // Each action names itself before it runs, so a crash inside it can be traced.
        Perform(index, depth, arm);
        CloseMenus();
        if (depth == 0) {
            slowPace_ = slowPace_ > 0 ? slowPace_ - 1 : (Chance(kSlowPaceChance) ? 8 : 0);
        }
        if (const int delay = c().hScroll2->value();
            slowPace_ == 0 && (delay > kFastDelayMs || (delay == 0 && Chance(0.1)))) {
            // Not a learner's move: keeps the pace of the storm whatever the arrows, the keys or
            // a bar outside a small window did, and mostly with waits to inject actions into.
            c().hScroll2->setValue(Uniform(1, kFastDelayMs));
        }
        slowActions_ += slowPace_ > 0;

        if (arm && injections_.size() == armedAt) {
            injections_.pop_back();
        }
        if (depth == 0) {
            QCoreApplication::processEvents();  // what the main loop does between two actions
            for (const int id : std::exchange(deferred_, {})) {
                QCoreApplication::postEvent(this, new InjectEvent(id));
            }
        }
        if (failure_.empty()) {
            std::string broken = Broken(depth == 0);
            if (broken.empty() && resetBy_ == index) {
                ++resets_;
                broken = BrokenAfterReset();
            }
            if (broken.empty() && depth == 0 && closeRequestedBy_ > 0) {
                broken = BrokenAfterClose();
            }
            if (!broken.empty()) {
                Fail(index, depth, broken);
            }
        }
        current_ = outer;
    }

    void Name(int index, int depth, const std::string& what) {
        std::ostringstream line;
        line << "#" << index << " (level " << depth << (form_->isPlaying() ? ", in a wait" : "")
             << ", " << form_->width() << " x " << form_->height() << ", delay "
             << c().hScroll2->value() << "): " << what;
        recent_.push_back(line.str());
        if (recent_.size() > 25) {
            recent_.pop_front();
        }
        if (trace_) {
            std::fprintf(stderr, "%s\n", line.str().c_str());
        }
    }

    void Fail(int index, int depth, const std::string& broken) {
        std::ostringstream out;
        out << "storm seed " << seed_ << ", action #" << index << " at level " << depth << ": "
            << broken << "\nthe last actions (reproduce with KORVANTO_STORM_SEED=" << seed_
            << " KORVANTO_STORM_ACTIONS=" << budget_ << "):\n";
        for (const std::string& line : recent_) {
            out << "  " << line << "\n";
        }
        failure_ = out.str();
        failedAt_ = index;
        // A reset stops every loop still running, so the run ends quickly.
        form_->resize(form_->width() == 829 ? 830 : 829, 412);
    }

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
        Wheel,
        OtherButton,
        DoubleClick,
        Focus,
        Minimise,
        CloseRequest,
    };

    void Perform(int index, int depth, bool armed) {
        std::vector<Kind> kinds;
        const auto offer = [&](Kind kind, int weight) { kinds.insert(kinds.end(), weight, kind); };
        if (!held_) {
            offer(Command, Decided() ? 1 : 2);
            offer(Option, Decided() ? 1 : 3);
            offer(Press, 2);
            offer(Wheel, 1);
            offer(OtherButton, 1);
            offer(DoubleClick, 1);
            offer(Focus, 1);
            if (Decided()) {
                offer(Play, 3);
                offer(Check, 2);
                offer(StepBar, 3);
                offer(SpeedBar, 2);
            } else {
                offer(Drag, 2);
            }
            if (!onX_ && Chance(0.3)) {
                offer(Minimise, 1);  // without a window manager nothing minimises a window
            }
            if (depth > 0 ? Chance(0.3) : Chance(0.05)) {
                offer(CloseRequest, 1);
            }
        } else {
            offer(Release, 4);
        }
        offer(Move, 3);
        offer(Resize, 1);
        offer(Key, 1);

        switch (Pick(kinds)) {
            case Command:
                return ClickOneOf(index, depth, {c().command1, c().command1, c().command3});
            case Play:
                return PlayOneOf(index, depth, armed);
            case Option:
                return ClickOneOf(index, depth, {c().option1.begin(), c().option1.end()});
            case Check:
                return ClickOneOf(index, depth, {c().check1.begin(), c().check1.end()});
            case Press:
                return MouseOnClientArea(index, depth, QEvent::MouseButtonPress);
            case Move:
                return MouseOnClientArea(index, depth, QEvent::MouseMove);
            case Release:
                return MouseOnClientArea(index, depth, QEvent::MouseButtonRelease);
            case Drag:
                return DragA(index, depth);
            case StepBar:
                return UseBar(index, depth, c().hScroll1, "the step bar");
            case SpeedBar:
                return UseBar(index, depth, c().hScroll2, "the speed bar");
            case Resize:
                return ResizeWindow(index, depth);
            case Key:
                return PressKey(index, depth);
            case Wheel:
                return TurnWheel(index, depth);
            case OtherButton:
                return ClickOtherButton(index, depth);
            case DoubleClick:
                return DoubleClickSomewhere(index, depth);
            case Focus:
                return MoveFocus(index, depth);
            case Minimise:
                return MinimiseAndRestore(index, depth);
            case CloseRequest:
                return RequestClose(index, depth);
        }
    }

    // --- input through the window, as the platform delivers it ----------------------------

    // A window that has closed is no longer on the screen: the window system delivers nothing
    // to it, so the rest of an action made of several events (the second click of a double
    // click, the release of a press) goes nowhere.
    bool OnScreen() {
        if (form_->isVisible()) {
            return true;
        }
        held_ = false;
        return false;
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton which = Qt::LeftButton) {
        if (!OnScreen()) {
            return;
        }
        Qt::MouseButtons buttons = Qt::NoButton;
        Qt::MouseButton button = which;
        if (type == QEvent::MouseButtonPress) {
            // Now and then soon after the last release: the platform makes it a double click.
            timestamp_ += Chance(0.1) ? 50 : 700;
            buttons = which;
            held_ = which == Qt::LeftButton;
        } else if (type == QEvent::MouseButtonRelease) {
            timestamp_ += 20;
            held_ = false;
        } else {
            timestamp_ += 5;
            button = Qt::NoButton;
            buttons = held_ ? Qt::LeftButton : Qt::NoButton;
        }
        qt_handleMouseEvent(window_, at, window_->mapToGlobal(at), buttons, button, type,
                            Qt::NoModifier, timestamp_);
    }

    void Click(QPointF at) {
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }

    static QString Caption(QWidget* w) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            return b->text();
        }
        return w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
    }

    static std::vector<QWidget*> VisibleOf(QWidget* form, const std::vector<QWidget*>& all) {
        std::vector<QWidget*> visible;
        for (QWidget* w : all) {
            if (!w->isWindow() && w->isVisibleTo(form)) {
                visible.push_back(w);
            }
        }
        return visible;
    }

    QPointF Inside(QWidget* w) {
        QRect r = w->geometry().intersected(form_->rect());
        if (r.width() < 3 || r.height() < 3) {
            r = w->geometry();
        }
        return {r.x() + Real(1, r.width() - 1), r.y() + Real(1, r.height() - 1)};
    }

    // A click on one of the visible candidates, anywhere inside it.
    void ClickOneOf(int index, int depth, const std::vector<QWidget*>& candidates) {
        std::vector<QWidget*> visible;
        for (QWidget* w : VisibleOf(form_.get(), candidates)) {
            if (form_->rect().intersects(w->geometry())) {
                visible.push_back(w);  // the pointer reaches only what lies in the window
            }
        }
        if (visible.empty()) {
            Name(index, depth, "nothing to click");
            return;
        }
        QWidget* w = Pick(visible);
        const QPointF at = Inside(w);
        Name(index, depth, "click 「" + Caption(w).toStdString() + "」 at " + Describe(at));
        Click(at);
    }

    // A play button. When nothing is armed to run inside its waits, the command's frames are
    // held to the rules one by one.
    void PlayOneOf(int index, int depth, bool armed) {
        const std::pair<QPushButton*, storm::PlayCommand> buttons[] = {
            {c().command5, storm::PlayCommand::RollToPhaseEnd},
            {c().command4, storm::PlayCommand::RollBack},
            {c().command2, storm::PlayCommand::RollToEnd}};
        const auto& [button, command] = buttons[Uniform(0, 2)];
        if (!button->isVisibleTo(form_.get())) {
            Name(index, depth, std::string(storm::Name(command)) + " is hidden");
            return;
        }
        const QPointF at = Inside(button);
        if (armed && !injections_.empty() && injections_.back().id == index && Chance(0.4)) {
            injections_.pop_back();  // this one runs alone, under the frame-by-frame check
            armed = false;
        }
        const bool watched = !armed && closeRequestedBy_ == 0 && model_.has_value() &&
                             form_->rect().contains(at.toPoint());
        Name(index, depth,
             "click 「" + button->text().toStdString() + "」 at " + Describe(at) +
                 (watched ? ", frame by frame" : ""));
        if (!watched) {
            Click(at);
            return;
        }
        const std::string text = c().text1->text().toStdString();
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        const storm::PlayOutcome expected =
            storm::ExpectedPlay(command, v, c().hScroll1->value(), state().step, *model_);
        ++unnestedPlays_;
        barValues_.clear();
        Click(at);
        --unnestedPlays_;
        ++playsChecked_;
        std::ostringstream out;
        if (barValues_ != expected.barValues) {
            out << storm::Name(command) << " from Text1 " << text << " showed "
                << storm::Describe(barValues_) << " instead of "
                << storm::Describe(expected.barValues);
        } else if (state().step != expected.stepAfter ||
                   c().hScroll1->value() != expected.barAfter) {
            out << storm::Name(command) << " from Text1 " << text << " left step " << state().step
                << " and the bar at " << c().hScroll1->value() << " instead of "
                << expected.stepAfter << " and " << expected.barAfter;
        }
        if (!out.str().empty() && frameBroken_.empty()) {
            frameBroken_ = out.str();
        }
    }

    // A point of the client area: near A, on the circle A runs on, far away, on and below the
    // ground line, exactly above O, or any pixel, over the controls and outside the window too.
    QPointF SomePoint(std::string& where) {
        const ViewMapping& view = form_->surface().mapping();
        const Point a = state().figure.a;
        switch (Uniform(0, 6)) {
            case 0: {
                const double r = Real(0, 0.7);
                const double t = Real(0, 2 * kPi);
                where = "near A";
                return PixelOf(view, a.x + r * std::cos(t), a.y + r * std::sin(t));
            }
            case 1: {
                const double t = Real(-10, 190) * kPi / 180;
                const double r = 2 + Real(-0.3, 0.3);
                where = "on A's circle";
                return PixelOf(view, 2 + r * std::cos(t), r * std::sin(t));
            }
            case 2:
                where = "on the ground line";
                return PixelOf(view, Real(-1, 15), 0.0);
            case 3:
                where = "below the ground";
                return PixelOf(view, Real(-1, 15), -Real(0.001, 3));
            case 4:
                where = "straight above O";
                return PixelOf(view, 2.0, Real(0.01, 4));
            case 5:
                where = "far from A";
                return PixelOf(view, Real(-1, 15), Real(0, 12));
            default:
                where = "anywhere";
                return QPointF(Real(-30, form_->width() + 30), Real(-30, form_->height() + 30));
        }
    }

    // Over one of the visible controls, or somewhere on the client area.
    QPointF ControlOrClientArea(std::string& where) {
        const QList<QWidget*> children = form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const std::vector<QWidget*> visible =
            VisibleOf(form_.get(), {children.begin(), children.end()});
        if (!visible.empty() && Chance(0.6)) {
            QWidget* w = Pick(visible);
            where = "on 「" + Caption(w).toStdString() + "」";
            return Inside(w);
        }
        return SomePoint(where);
    }

    void MouseOnClientArea(int index, int depth, QEvent::Type type) {
        std::string where;
        const QPointF at = SomePoint(where);
        const char* what = type == QEvent::MouseButtonPress     ? "press"
                           : type == QEvent::MouseButtonRelease ? "release"
                           : held_                              ? "move holding"
                                                                : "move";
        Name(index, depth, std::string(what) + " " + where + " at " + Describe(at));
        Mouse(type, at);
    }

    void ClickOtherButton(int index, int depth) {
        std::string where;
        const QPointF at = ControlOrClientArea(where);
        const bool right = Chance(0.6);
        Name(index, depth,
             std::string(right ? "right" : "middle") + " click " + where + " at " + Describe(at));
        Mouse(QEvent::MouseButtonPress, at, right ? Qt::RightButton : Qt::MiddleButton);
        Mouse(QEvent::MouseButtonRelease, at, right ? Qt::RightButton : Qt::MiddleButton);
    }

    void DoubleClickSomewhere(int index, int depth) {
        std::string where;
        const QPointF at = ControlOrClientArea(where);
        Name(index, depth, "double click " + where + " at " + Describe(at));
        for (int i = 0; i < 2 && OnScreen(); ++i) {
            timestamp_ += 30;
            qt_handleMouseEvent(window_, at, window_->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                                timestamp_);
            timestamp_ += 20;
            if (!OnScreen()) {
                break;
            }
            qt_handleMouseEvent(window_, at, window_->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, Qt::NoModifier, timestamp_);
        }
        held_ = false;
    }

    // As the platform delivers it: to the control under the pointer, on to its parents if it
    // does not take it.
    void TurnWheel(int index, int depth) {
        std::string where;
        const QPointF at = ControlOrClientArea(where);
        const int notches = Pick(std::vector<int>{-2, -1, 1, 1, 3});
        const Qt::KeyboardModifiers modifiers =
            Chance(0.2) ? Qt::ControlModifier : (Chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier);
        Name(index, depth,
             "wheel " + std::to_string(notches) + " notches " + where + " at " + Describe(at));
        QWidget* target = form_->childAt(at.toPoint());
        if (target == nullptr) {
            target = form_.get();
        }
        const QPointF local = target->mapFrom(form_.get(), at);
        QWheelEvent wheel(local, form_->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(target, &wheel);
    }

    // The focus goes to another window of the program's and comes back later.
    void MoveFocus(int index, int depth) {
        const bool away = QApplication::activeWindow() == form_.get();
        Name(index, depth, away ? "focus to another window" : "focus back to the window");
        QApplication::setActiveWindow(away ? elsewhere_.get() : form_.get());
    }

    void MinimiseAndRestore(int index, int depth) {
        Name(index, depth, "minimise, then restore");
        form_->showMinimized();
        if (std::string broken = Broken(false); !broken.empty()) {
            Fail(index, depth, broken + " (minimised)");
            return;
        }
        form_->showNormal();
    }

    // As the title bar's button, a window manager or the program itself asks.
    void RequestClose(int index, int depth) {
        const int how = Uniform(0, 2);
        Name(index, depth,
             std::string("close request by ") + (how == 0   ? "QWidget::close"
                                                 : how == 1 ? "QWindow::close"
                                                            : "a close event"));
        closeRequestedBy_ = index;
        playingAtClose_ = form_->isPlaying();
        framesAfterClose_ = 0;
        ++closes_;
        if (how == 0) {
            form_->close();
        } else if (how == 1) {
            window_->close();
        } else {
            QCloseEvent event;
            QSpontaneKeyEvent::setSpontaneous(&event);
            QCoreApplication::sendEvent(window_, &event);
        }
        if (playingAtClose_ && !form_->isVisible()) {
            closeBroken_ = "the window closed while play loops ran on it";
        }
    }

    // A drag of A around O towards some angle, in small moves, and the release.
    void DragA(int index, int depth) {
        const ViewMapping& view = form_->surface().mapping();
        const Point a = state().figure.a;
        const double from = std::atan2(a.y, a.x - 2) * 180 / kPi;
        const double to = Real(-5, 185);
        Name(index, depth,
             "drag A from " + std::to_string(from) + " to " + std::to_string(to) + " degrees");
        Mouse(QEvent::MouseButtonPress, PixelOf(view, a.x, a.y));
        const int moves = Uniform(5, 40);
        for (int i = 1; i <= moves && held_; ++i) {
            const double t = (from + (to - from) * i / moves) * kPi / 180;
            Mouse(QEvent::MouseMove, PixelOf(view, 2 + 2 * std::cos(t), 2 * std::sin(t)));
        }
        if (held_) {
            const double t = to * kPi / 180;
            Mouse(QEvent::MouseButtonRelease, PixelOf(view, 2 + 2 * std::cos(t), 2 * std::sin(t)));
        }
    }

    static QRect Part(QScrollBar* bar, QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.state |= QStyle::State_Horizontal;
        return bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, part, bar)
            .translated(bar->pos());
    }

    // Presses the thumb, drags it along to x (bar coordinates) and releases it there.
    void ThumbTo(QScrollBar* bar, double x) {
        const QPointF grip = QRectF(Part(bar, QStyle::SC_ScrollBarSlider)).center();
        Mouse(QEvent::MouseButtonPress, grip);
        const QPointF end(bar->x() + x, grip.y() + Real(-8, 8));
        Mouse(QEvent::MouseMove, (grip + end) / 2);
        Mouse(QEvent::MouseMove, end);
        if (held_) {
            Mouse(QEvent::MouseButtonRelease, end);
        }
    }

    void UseBar(int index, int depth, QScrollBar* bar, const std::string& name) {
        if (!bar->isVisibleTo(form_.get())) {
            Name(index, depth, name + " is hidden");
            return;
        }
        const std::pair<QStyle::SubControl, const char*> parts[] = {
            {QStyle::SC_ScrollBarSubLine, "arrow towards the minimum"},
            {QStyle::SC_ScrollBarAddLine, "arrow towards the maximum"},
            {QStyle::SC_ScrollBarSubPage, "track towards the minimum"},
            {QStyle::SC_ScrollBarAddPage, "track towards the maximum"},
        };
        const int choice = Uniform(0, 4);
        if (choice == 4) {
            const double x = Real(-20, bar->width() + 20);
            Name(index, depth, "drag the thumb of " + name + " to x " + std::to_string(x));
            ThumbTo(bar, x);
            return;
        }
        const QRect r = Part(bar, parts[choice].first);
        if (r.isEmpty()) {
            Name(index, depth, std::string("no ") + parts[choice].second + " on " + name);
            return;
        }
        Name(index, depth, std::string("click the ") + parts[choice].second + " of " + name);
        Click(QRectF(r).center());
    }

    // On X, half the resizes come from another client through the server, as from a window
    // manager; the window learns of them only from the server.
    void ResizeTo(QSize size) {
        // (A window the program shrank to nothing is unmapped: the server no longer sizes it. A
        // window manager keeps to the window's minimum size.)
        const QSize least = form_->minimumSize();
        if (x_ && Chance(0.5) && !form_->size().isEmpty() && size.width() >= least.width() &&
            size.height() >= least.height()) {
            x_->Resize(static_cast<std::uint32_t>(form_->winId()), size);
            ++serverResizes_;
            if (!QTest::qWaitFor([&] { return form_->size() == size; }, 1000)) {
                closeBroken_ = "the window never took the size the server gave it";
            }
            return;
        }
        form_->resize(size);
    }

    void ResizeWindow(int index, int depth) {
        static const QSize kHostile[] = {{0, 0},     {1, 1}, {8000, 4000}, {0, 412},  {829, 0},
                                         {829, 412}, {2, 1}, {1, 3000},    {240, 300}};
        // Mostly low and wide enough to show the play buttons: every frame paints the whole
        // client area.
        const QSize size = Chance(0.3)   ? kHostile[Uniform(0, std::size(kHostile) - 1)]
                           : Chance(0.7) ? QSize(Uniform(700, 1000), Uniform(120, 350))
                                         : QSize(Uniform(40, 1000), Uniform(30, 600));
        const std::string name =
            "resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
        if (size.width() * size.height() < 4'000'000) {
            Name(index, depth, name);
            ResizeTo(size);
            return;
        }
        // Every frame at a huge size costs a lot: decide and show one step there, and go back.
        const QSize back(Uniform(700, 1000), Uniform(120, 350));
        Name(index, depth,
             name + ", decide, one step, back to " + std::to_string(back.width()) + " x " +
                 std::to_string(back.height()));
        ResizeTo(size);
        std::string broken = Broken(false);
        if (broken.empty()) {
            broken = BrokenAfterReset();
        }
        if (!broken.empty()) {
            Fail(index, depth, broken);
            return;
        }
        Click(QRectF(c().command1->geometry()).center());
        Click(QRectF(Part(c().hScroll1, QStyle::SC_ScrollBarAddLine)).center());
        if (broken = Broken(false); !broken.empty()) {
            Fail(index, depth, broken);
            return;
        }
        ResizeTo(back);
    }

    void PressKey(int index, int depth) {
        static const std::pair<int, const char*> kKeys[] = {
            {Qt::Key_Space, "space"},
            {Qt::Key_Left, "left"},
            {Qt::Key_Right, "right"},
            {Qt::Key_Up, "up"},
            {Qt::Key_Down, "down"},
            {Qt::Key_Home, "home"},
            {Qt::Key_End, "end"},
            {Qt::Key_PageUp, "page up"},
            {Qt::Key_PageDown, "page down"},
            {Qt::Key_Tab, "tab"},
            {Qt::Key_Backtab, "back tab"},
            {Qt::Key_Return, "return"},
            {Qt::Key_Menu, "menu"},
        };
        const auto& [key, name] = kKeys[Uniform(0, std::size(kKeys) - 1)];
        // Keys go to the window whether it is active or not, as on X11 without a window manager,
        // and there to the control that last had the focus.
        QWidget* focus = form_->focusWidget();
        Name(index, depth,
             std::string("key ") + name + " on " +
                 (focus ? "「" + Caption(focus).toStdString() + "」" : "the window") +
                 (QGuiApplication::focusWindow() == window_ ? "" : ", window inactive"));
        const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                             : key == Qt::Key_Return ? QStringLiteral("\r")
                                                     : QString();
        if (OnScreen()) {
            qt_handleKeyEvent(window_, QEvent::KeyPress, key, Qt::NoModifier, text);
        }
        if (OnScreen()) {
            qt_handleKeyEvent(window_, QEvent::KeyRelease, key, Qt::NoModifier, text);
        }
    }

    // --- what the storm knows of the state --------------------------------------------------

    void OnFrame(int value) {
        ++frames_;
        if (closeRequestedBy_ > 0) {
            ++framesAfterClose_;
        }
        if (!Decided() && value != 0 && frameBroken_.empty()) {
            frameBroken_ = "the step bar moved to " + std::to_string(value) +
                           " in setup mode, where no loop may run and no learner can reach it";
        }
        if (Decided()) {
            rendered_ = true;
            renderedStep_ = value;
            for (std::size_t i = 0; i < 4; ++i) {
                renderedTrails_[i] = c().check1[i]->isChecked();
            }
        }
        barValues_.push_back(value);
        if (unnestedPlays_ == 0 && !injections_.empty() && !injections_.back().posted &&
            form_->isPlaying() && --injections_.back().framesLeft <= 0) {
            injections_.back().posted = true;
            QCoreApplication::postEvent(this, new InjectEvent(injections_.back().id));
        }
    }

    // Deciding has just run: what it must have left, from the angle of A it was given.
    void OnDecided() {
        if (!Decided()) {
            return;
        }
        const Point a = state().figure.a;
        double theta = std::atan2(a.y, a.x - 2) * 180 / kPi;
        if (theta < 0 && theta > -1e-9) {
            theta = 0;
        }
        const int whole = static_cast<int>(std::lround(theta));
        if (std::abs(theta - whole) > 1e-9 && frameBroken_.empty()) {
            frameBroken_ = "the shape was decided at " + std::to_string(theta) +
                           " degrees, not a whole degree";
        }
        model_ = storm::DecideModel(whole, form_->size());
        if (form_->size().isEmpty()) {
            // No proportions to fit a view to (a key can decide in a window without area): the
            // view window stays as it was, which the rules leave open.
            model_->viewTop = state().viewTop;
            model_->viewBottom = state().viewBottom;
        }
        rendered_ = false;
    }

    // --- the invariants --------------------------------------------------------------------

    std::set<QWidget*> ModeTable() const {
        int selected = -1;
        for (int i = 0; i < 4; ++i) {
            if (c().option1[static_cast<std::size_t>(i)]->isChecked()) {
                selected = i;
            }
        }
        return testing::ShownByTable(c(), Decided() ? LessonMode::Decided : LessonMode::Setup,
                                     selected);
    }

    static std::string Names(const std::set<QWidget*>& widgets) {
        std::string names;
        for (QWidget* w : widgets) {
            names += " 「" + Caption(w).toStdString() + "」";
        }
        return names;
    }

    std::string Broken(bool topLevel) {
        if (!frameBroken_.empty()) {
            return frameBroken_;
        }
        if (!hiddenInput_->seen().empty()) {
            return hiddenInput_->seen();
        }
        if (!closeBroken_.empty()) {
            return closeBroken_;
        }
        const int step = c().hScroll1->value();
        if (step < 0 || step > 360) {
            return "the step bar holds " + std::to_string(step);
        }
        if (c().text1->text() != QString::number(step)) {
            return "Text1 holds " + c().text1->text().toStdString() + " but the step bar " +
                   std::to_string(step);
        }
        if (state().dragState != DragState::Idle && state().dragState != DragState::Dragging &&
            !Decided()) {
            return "drag state " + std::to_string(static_cast<int>(state().dragState));
        }
        std::set<QWidget*> visible;
        for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && w->isVisibleTo(form_.get())) {
                visible.insert(w);
            }
        }
        const std::set<QWidget*> expected = ModeTable();
        if (visible != expected) {
            return std::string(Decided() ? "decided" : "setup") + " mode shows" + Names(visible) +
                   " instead of" + Names(expected);
        }
        if (!Decided()) {
            const Figure& f = state().figure;
            const double radius = std::hypot(f.a.x - f.o.x, f.a.y - f.o.y);
            if (f.o != Point{2.0, 0.0} || f.b != Point{0.0, 0.0} || std::abs(radius - 2) > 1e-9 ||
                f.a.y < 0) {
                std::ostringstream out;
                out << "setup mode figure O (" << f.o.x << ", " << f.o.y << ") A (" << f.a.x << ", "
                    << f.a.y << ") B (" << f.b.x << ", " << f.b.y << ")";
                return out.str();
            }
        } else if (std::string broken = BrokenDecidedState(); !broken.empty()) {
            return broken;
        }
        if (topLevel && form_->isPlaying()) {
            return "a play loop runs on between two actions";
        }
        return BrokenPicture();
    }

    // The decided shape, as the rules decide it from A's angle, until the next reset.
    std::string BrokenDecidedState() const {
        if (!model_) {
            return "decided mode without a decision";
        }
        const storm::DecidedModel& m = *model_;
        const FigureState& s = state();
        std::ostringstream out;
        out.precision(17);
        const auto near = [](Point p, Point q) {
            return std::abs(p.x - q.x) < 1e-12 && std::abs(p.y - q.y) < 1e-12;
        };
        if (!near(s.startFigure.o, m.startFigure.o) || !near(s.startFigure.a, m.startFigure.a) ||
            !near(s.startFigure.b, m.startFigure.b)) {
            out << "decided at " << m.theta << " degrees, the start figure has A ("
                << s.startFigure.a.x << ", " << s.startFigure.a.y << ") instead of ("
                << m.startFigure.a.x << ", " << m.startFigure.a.y << ")";
        } else if (s.startAngle != m.startAngle || s.rollStartStep != m.rollStartStep ||
                   s.centralAngle != m.centralAngle) {
            out << "decided at " << m.theta << " degrees, the phases are startAngle "
                << s.startAngle << ", rollStartStep " << s.rollStartStep << ", centralAngle "
                << s.centralAngle << " instead of " << m.startAngle << ", " << m.rollStartStep
                << ", " << m.centralAngle;
        } else if (s.viewLeft != m.viewLeft || s.viewRight != m.viewRight ||
                   s.viewTop != m.viewTop || s.viewBottom != m.viewBottom) {
            out << "decided at " << m.theta << " degrees, the view window is " << s.viewLeft << ", "
                << s.viewTop << ", " << s.viewRight << ", " << s.viewBottom << " instead of "
                << m.viewLeft << ", " << m.viewTop << ", " << m.viewRight << ", " << m.viewBottom;
        }
        return out.str();
    }

    // The surface's picture against a fresh drawing of the state, and what the screen shows of
    // the window against a fresh painting of it.
    std::string BrokenPicture() {
        if (form_->size().isEmpty() || form_->isMinimized() || !form_->isVisible()) {
            return {};
        }
        ++picturesChecked_;
        storm::PictureFacts facts;
        facts.decided = Decided();
        facts.figure = state().figure;
        if (model_) {
            facts.model = *model_;
        }
        facts.rendered = rendered_;
        facts.step = renderedStep_;
        facts.trails = renderedTrails_;
        const QImage expected =
            storm::ExpectedPicture(form_->size(), form_->devicePixelRatioF(), facts)
                .convertToFormat(QImage::Format_RGB32);
        const QImage surface =
            form_->surface().visiblePicture().convertToFormat(QImage::Format_RGB32);
        if (std::string d = testing::PictureDifference(surface, expected); !d.empty()) {
            Dump(surface, "surface");
            Dump(expected, "expected");
            return "the surface's picture is not a fresh drawing of " +
                   std::string(facts.decided
                                   ? "the decided shape at step " + std::to_string(facts.step)
                                   : "the figure being chosen") +
                   ": " + d;
        }
        // What the screen shows once the paints already asked for have been done (the toolkit
        // may hold them for a few milliseconds), as the learner sees it then.
        std::string d = BrokenScreen();
        for (int tries = 0; !d.empty() && tries < 3; ++tries) {
            looking_ = true;
            QTest::qWait(10);
            looking_ = false;
            d = BrokenScreen();
        }
        return d;
    }

    std::string BrokenScreen() {
        looking_ = true;
        QCoreApplication::processEvents();
        looking_ = false;
        QImage shown = testing::ShownPicture(form_.get());
        QImage fresh = testing::FreshPicture(form_.get());
        if (onX_) {
            // Only what lies on the screen is kept by the server.
            const QRect onScreen = QRect(form_->mapToGlobal(QPoint(0, 0)), form_->size())
                                       .intersected(form_->screen()->geometry())
                                       .translated(-form_->mapToGlobal(QPoint(0, 0)));
            const qreal ratio = form_->devicePixelRatioF();
            const QRect device(
                QPoint(qRound(onScreen.x() * ratio), qRound(onScreen.y() * ratio)),
                QSize(int(onScreen.width() * ratio), int(onScreen.height() * ratio)));
            shown = shown.copy(device);
            fresh = fresh.copy(device);
        }
        // The picture and the labels. The other controls' looks follow the pointer, the focus
        // and the press in ways that are the toolkit's (a button whose click handler runs keeps
        // its pressed look until the handler returns, as the play buttons do for a whole roll).
        const qreal ratio = form_->devicePixelRatioF();
        shown.setDevicePixelRatio(1);  // the masks below are in device pixels
        fresh.setDevicePixelRatio(1);
        for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && w->isVisibleTo(form_.get()) &&
                qobject_cast<QLabel*>(w) == nullptr) {
                const QRectF r(QPointF(w->geometry().topLeft()) * ratio, QSizeF(w->size()) * ratio);
                for (QImage* image : {&shown, &fresh}) {
                    QPainter(image).fillRect(r.adjusted(-1, -1, 1, 1), Qt::black);
                }
            }
        }
        if (std::string d = testing::PictureDifference(shown, fresh); !d.empty()) {
            Dump(shown, "shown");
            Dump(fresh, "fresh");
            return "the screen does not show the window as it paints afresh: " + d;
        }
        return {};
    }

    // KORVANTO_STORM_DUMP=directory keeps the pictures of a failed check there.
    void Dump(const QImage& image, const char* what) const {
        if (const char* dir = std::getenv("KORVANTO_STORM_DUMP"); dir != nullptr) {
            image.save(QString::fromUtf8(dir) + "/storm-" + QString::number(seed_) + "-" +
                       QString::fromUtf8(what) + ".png");
        }
    }

    std::string BrokenAfterReset() const {
        for (OptionButton* option : c().option1) {
            if (option->isChecked()) {
                return "an option button stays selected after a reset";
            }
        }
        if (state().figure != DefaultFigure() || state().startFigure != DefaultFigure()) {
            return "the figures are not the default figure after a reset";
        }
        if (state().step != 0 || state().dragState != DragState::Idle ||
            c().hScroll1->value() != 0) {
            return "step " + std::to_string(state().step) + ", bar " +
                   std::to_string(c().hScroll1->value()) + ", drag state " +
                   std::to_string(static_cast<int>(state().dragState)) + " after a reset";
        }
        return {};
    }

    // Once the loops have unwound the window is closed, with no frame shown after the request;
    // then the storm opens it again.
    std::string BrokenAfterClose() {
        const int by = std::exchange(closeRequestedBy_, 0);
        std::string broken;
        if (form_->isVisible()) {
            broken = "the window stayed open after the close request of #" + std::to_string(by);
        } else if (framesAfterClose_ > 0) {
            broken = std::to_string(framesAfterClose_) +
                     " frames were shown after the close request of #" + std::to_string(by);
        }
        if (!broken.empty()) {
            return broken;
        }
        form_->show();
        if (!form_->size().isEmpty() && !QTest::qWaitForWindowExposed(form_.get())) {
            return "the window did not come back after a close";
        }
        return {};
    }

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
    int failedAt_ = 0;
    std::vector<Injection> injections_;
    std::vector<int> deferred_;  // injections that came during a play under check
    int unnestedPlays_ = 0;
    bool looking_ = false;
    std::vector<int> barValues_;
    bool held_ = false;
    int timestamp_ = 0;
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
    int closes_ = 0;
    int serverResizes_ = 0;
    int menusOpened_ = 0;
    long slowActions_ = 0;
    std::deque<std::string> recent_;
    std::string frameBroken_;
    std::string failure_;
};

class EventStormTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(EventStormTest, ShowsWhatTheRulesSayWhateverTheLearnerDoes) {
    const int actions = static_cast<int>(EnvNumber("KORVANTO_STORM_ACTIONS", kDefaultActions));
    Storm storm(GetParam(), actions);
    const std::string failure = storm.Run();
    std::printf("%s\n", storm.Summary().c_str());
    EXPECT_EQ(failure, "");
    EXPECT_GT(storm.nestedActions(), 0) << "no action ran inside a wait";
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventStormTest, ::testing::ValuesIn(StormSeeds()),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace korvanto
