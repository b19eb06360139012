// A seeded storm of everything a learner can do to the window: clicks, ticks, drags anywhere,
// the scroll bars' arrows, tracks and thumbs, keys, hostile sizes and resets, with more of the
// same injected inside the waits of play loops, nested several levels deep. The invariants of the
// two modes are checked after every action.
//
// KORVANTO_STORM_SEED=n runs one seed, KORVANTO_STORM_SEEDS=n the seeds 1 to n (default: the
// fixed list below); KORVANTO_STORM_ACTIONS sets the actions per seed, KORVANTO_STORM_TRACE=1
// prints every action as it happens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <numbers>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/WindowControls.h"
#include "ui/CheckButton.h"
#include "ui/Form1.h"
#include "ui/OptionButton.h"

namespace korvanto {
namespace {

constexpr double kPi = std::numbers::pi;

// The seeds every CI run plays (tests/CMakeLists.txt lists the same). Seeds 2 and 3 found the
// hidden controls that kept the keyboard focus after a reset (Form1Test's HiddenFocusTest holds
// that case for good: a change to the storm gives every seed other actions).
constexpr std::uint32_t kCiSeeds[] = {2, 3, 5, 7};

constexpr int kDefaultActions = 2000;
constexpr int kMaxDepth = 4;  // levels of play loops nested through their waits
// The storm keeps the speed bar near its fast end so that a whole run takes seconds.
constexpr int kMaxDelayMs = 1;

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
        form_ = std::make_unique<Form1>();
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get())) {
            failure_ = "the window never appeared";
        }
        window_ = form_->windowHandle();
        const FormControls& c = form_->controls();
        c.hScroll2->setValue(1);
        // Connected after the window's own handlers, so these see what the handlers did.
        connect(c.hScroll1, &QScrollBar::valueChanged, this, [this](int value) { OnFrame(value); });
        connect(c.command3, &QPushButton::clicked, this, [this] { resetBy_ = current_; });
        form_->installEventFilter(this);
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
        out << "storm seed " << seed_ << ": " << performed_ << " actions (" << nested_
            << " inside waits, deepest level " << deepest_ << "), " << resets_ << " resets, "
            << frames_ << " frames";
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
        // Only the innermost armed injection may run, and only inside a wait.
        if (injections_.empty() || injections_.back().id != id || !injections_.back().posted ||
            !form_->isPlaying()) {
            return true;
        }
        const std::size_t slot = injections_.size() - 1;
        const int depth = injections_[slot].depth;
        for (int n = Uniform(1, 4); n > 0 && !Done(); --n) {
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
        Perform(index, depth);
        if (const int delay = c().hScroll2->value();
            delay > kMaxDelayMs || (delay == 0 && Chance(0.1))) {
            // Not a learner's move: keeps the pace of the storm whatever the arrows, the keys or
            // a bar outside a small window did, and mostly with waits to inject actions into.
            c().hScroll2->setValue(Uniform(1, kMaxDelayMs));
        }

        if (arm && injections_.size() == armedAt) {
            injections_.pop_back();
        }
        if (depth == 0) {
            QCoreApplication::processEvents();  // what the main loop does between two actions
        }
        if (failure_.empty()) {
            std::string broken = Broken(depth == 0);
            if (broken.empty() && resetBy_ == index) {
                ++resets_;
                broken = BrokenAfterReset();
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
        // A reset stops every loop still running, so the run ends quickly.
        form_->resize(form_->width() == 829 ? 830 : 829, 412);
    }

    void Perform(int index, int depth) {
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
            Key
        };
        std::vector<Kind> kinds;
        const auto offer = [&](Kind kind, int weight) { kinds.insert(kinds.end(), weight, kind); };
        if (!held_) {
            offer(Command, Decided() ? 1 : 2);
            offer(Option, Decided() ? 1 : 3);
            offer(Press, 2);
            if (Decided()) {
                offer(Play, 3);
                offer(Check, 2);
                offer(StepBar, 3);
                offer(SpeedBar, 2);
            } else {
                offer(Drag, 2);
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
                return ClickOneOf(index, depth, {c().command2, c().command4, c().command5});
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
        }
    }

    // --- input through the window, as the platform delivers it ----------------------------

    void Mouse(QEvent::Type type, QPointF at) {
        Qt::MouseButtons buttons = Qt::NoButton;
        Qt::MouseButton button = Qt::LeftButton;
        if (type == QEvent::MouseButtonPress) {
            // Now and then soon after the last release: the platform makes it a double click.
            timestamp_ += Chance(0.1) ? 50 : 700;
            buttons = Qt::LeftButton;
            held_ = true;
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
        return w->objectName();
    }

    // A click on one of the visible candidates, anywhere inside it.
    void ClickOneOf(int index, int depth, const std::vector<QWidget*>& candidates) {
        std::vector<QWidget*> visible;
        for (QWidget* w : candidates) {
            if (w->isVisibleTo(form_.get())) {
                visible.push_back(w);
            }
        }
        if (visible.empty()) {
            Name(index, depth, "nothing to click");
            return;
        }
        QWidget* w = Pick(visible);
        const QRect r = w->geometry();
        const QPointF at(r.x() + Real(1, r.width() - 1), r.y() + Real(1, r.height() - 1));
        Name(index, depth, "click 「" + Caption(w).toStdString() + "」 at " + Describe(at));
        Click(at);
    }

    // A point of the client area: near A, on the circle A runs on, far away, on and below the
    // ground line, exactly above O, or any pixel, over the controls and outside the window too.
    QPointF SomePoint(std::string& where) {
        const RasterSurface& surface = form_->surface();
        const Point a = state().figure.a;
        switch (Uniform(0, 6)) {
            case 0: {
                const double r = Real(0, 0.7);
                const double t = Real(0, 2 * kPi);
                where = "near A";
                return surface.WorldToPixel(a.x + r * std::cos(t), a.y + r * std::sin(t));
            }
            case 1: {
                const double t = Real(-10, 190) * kPi / 180;
                const double r = 2 + Real(-0.3, 0.3);
                where = "on A's circle";
                return surface.WorldToPixel(2 + r * std::cos(t), r * std::sin(t));
            }
            case 2:
                where = "on the ground line";
                return surface.WorldToPixel(Real(-1, 15), 0.0);
            case 3:
                where = "below the ground";
                return surface.WorldToPixel(Real(-1, 15), -Real(0.001, 3));
            case 4:
                where = "straight above O";
                return surface.WorldToPixel(2.0, Real(0.01, 4));
            case 5:
                where = "far from A";
                return surface.WorldToPixel(Real(-1, 15), Real(0, 12));
            default:
                where = "anywhere";
                return QPointF(Real(-30, form_->width() + 30), Real(-30, form_->height() + 30));
        }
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

    // A drag of A around O towards some angle, in small moves, and the release.
    void DragA(int index, int depth) {
        const RasterSurface& surface = form_->surface();
        const Point a = state().figure.a;
        const double from = std::atan2(a.y, a.x - 2) * 180 / kPi;
        const double to = Real(-5, 185);
        Name(index, depth,
             "drag A from " + std::to_string(from) + " to " + std::to_string(to) + " degrees");
        Mouse(QEvent::MouseButtonPress, surface.WorldToPixel(a.x, a.y));
        const int moves = Uniform(5, 40);
        for (int i = 1; i <= moves && held_; ++i) {
            const double t = (from + (to - from) * i / moves) * kPi / 180;
            Mouse(QEvent::MouseMove, surface.WorldToPixel(2 + 2 * std::cos(t), 2 * std::sin(t)));
        }
        if (held_) {
            const double t = to * kPi / 180;
            Mouse(QEvent::MouseButtonRelease,
                  surface.WorldToPixel(2 + 2 * std::cos(t), 2 * std::sin(t)));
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

    void ResizeWindow(int index, int depth) {
        static const QSize kHostile[] = {{0, 0},   {1, 1},     {8000, 4000}, {0, 412},
                                         {829, 0}, {829, 412}, {2, 1},       {1, 3000}};
        // Mostly low and wide enough to show the play buttons: every frame paints the whole
        // client area.
        const QSize size = Chance(0.3)   ? kHostile[Uniform(0, std::size(kHostile) - 1)]
                           : Chance(0.7) ? QSize(Uniform(700, 1000), Uniform(120, 350))
                                         : QSize(Uniform(40, 1000), Uniform(30, 600));
        const std::string name =
            "resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
        if (size.width() * size.height() < 4'000'000) {
            Name(index, depth, name);
            form_->resize(size);
            return;
        }
        // Every frame at a huge size costs a lot: decide and show one step there, and go back.
        const QSize back(Uniform(700, 1000), Uniform(120, 350));
        Name(index, depth,
             name + ", decide, one step, back to " + std::to_string(back.width()) + " x " +
                 std::to_string(back.height()));
        form_->resize(size);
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
        form_->resize(back);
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
        qt_handleKeyEvent(window_, QEvent::KeyPress, key, Qt::NoModifier, text);
        qt_handleKeyEvent(window_, QEvent::KeyRelease, key, Qt::NoModifier, text);
    }

    // --- the invariants --------------------------------------------------------------------

    void OnFrame(int value) {
        ++frames_;
        if (!Decided() && value != 0 && frameBroken_.empty()) {
            frameBroken_ = "the step bar moved to " + std::to_string(value) +
                           " in setup mode, where no loop may run and no learner can reach it";
        }
        if (!injections_.empty() && !injections_.back().posted && form_->isPlaying() &&
            --injections_.back().framesLeft <= 0) {
            injections_.back().posted = true;
            QCoreApplication::postEvent(this, new InjectEvent(injections_.back().id));
        }
    }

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

    std::string Broken(bool topLevel) const {
        if (!frameBroken_.empty()) {
            return frameBroken_;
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
            if (w->isVisibleTo(form_.get())) {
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
        }
        if (topLevel && form_->isPlaying()) {
            return "a play loop runs on between two actions";
        }
        return {};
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

    const std::uint32_t seed_;
    const int budget_;
    std::mt19937 rng_;
    bool trace_ = false;
    std::unique_ptr<Form1> form_;
    QWindow* window_ = nullptr;

    int performed_ = 0;
    int current_ = 0;   // the innermost action under way
    int resetBy_ = -1;  // the action in which the last reset ran
    std::vector<Injection> injections_;
    bool held_ = false;
    int timestamp_ = 0;

    int nested_ = 0;
    int deepest_ = 0;
    int resets_ = 0;
    long frames_ = 0;
    std::deque<std::string> recent_;
    std::string frameBroken_;
    std::string failure_;
};

class EventStormTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(EventStormTest, KeepsTheModesAndTheFigureWhateverTheLearnerDoes) {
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
