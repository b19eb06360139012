// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Storm.h"

#include <QDialog>
#include <cstdio>
#include <cstdlib>

namespace korvanto::storm {

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return std::strtol(text, nullptr, 10);
}

Storm::Storm(std::uint32_t seed, int actions) : seed_(seed), budget_(actions), rng_(seed) {
    trace_ = EnvNumber("KORVANTO_STORM_TRACE", 0) != 0;
    clock_.start();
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
    c.command3->installEventFilter(this);
    // No menu may hold the storm: one that opens is closed again, and noted.
    connect(&popupCloser_, &QTimer::timeout, this, [this] { CloseMenus(); });
    popupCloser_.start(25);
}

std::string Storm::Run() {
    while (!Done()) {
        Act(0);
    }
    return failure_;
}

std::string Storm::Summary() const {
    std::ostringstream out;
    out << "storm seed " << seed_ << " on " << QGuiApplication::platformName().toStdString()
        << " at device pixel ratio " << form_->devicePixelRatioF() << ": " << performed_
        << " actions (" << nested_ << " inside waits, deepest level " << deepest_ << "), "
        << resets_ << " resets, " << frames_ << " frames, " << playsChecked_
        << " play commands checked frame by frame, " << picturesChecked_ << " pictures checked ("
        << posesProbed_ << " poses probed), " << closes_ << " closes, " << serverResizes_
        << " resizes through the X server, " << menusOpened_ << " menus opened (" << menusRead_
        << " read), " << dialogsCancelled_ << " dialogs cancelled, " << fullScreens_
        << " times full screen, " << slowActions_ << " actions at the learner's pace";
    return out.str();
}

bool Storm::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the window's own handling, so before the reset that follows.
    if (watched == form_.get() && event->type() == QEvent::Resize &&
        !static_cast<QResizeEvent*>(event)->size().isEmpty()) {
        NoteWhatAResetKeeps();
        resetBy_ = current_;
    }
    // By the event's type first: the window's own accessors are gone once it is being destroyed,
    // and its controls still report their hiding then.
    if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) &&
        watched == c().command3) {
        NoteWhatAResetKeeps();
    }
    return false;
}

bool Storm::event(QEvent* event) {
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

void Storm::CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        ++menusOpened_;
        popup->close();
    }
    // A save or print dialog waits in a loop of its own: cancelled, it ends its command.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++dialogsCancelled_;
        dialog->reject();
    }
}

void Storm::Act(int depth) {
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
    if (resetBy_ == index && frameBroken_.empty()) {
        frameBroken_ = BrokenKeptAcrossReset();  // before the storm sets its own pace again
    }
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

void Storm::Name(int index, int depth, const std::string& what) {
    std::ostringstream line;
    line << "#" << index << " (level " << depth << (form_->isPlaying() ? ", in a wait" : "") << ", "
         << form_->width() << " x " << form_->height() << ", delay " << c().hScroll2->value()
         << "): " << what;
    recent_.push_back(line.str());
    if (recent_.size() > 25) {
        recent_.pop_front();
    }
    if (trace_) {
        std::fprintf(stderr, "%s\n", line.str().c_str());
    }
}

void Storm::Fail(int index, int depth, const std::string& broken) {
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

}  // namespace korvanto::storm
