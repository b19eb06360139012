// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the storm holds the window to after every action.

#include <QClipboard>
#include <cstdio>

#include "support/PictureCompare.h"
#include "ui/Storm.h"
#include "ui/StormPoses.h"
#include "ui/picture/PictureMenu.h"

namespace korvanto::storm {

// Holds the window to its rules by comparing its state, controls and pixels with separately
// computed models. OnFrame notes the step, trail boxes, times and late frames as they come, and
// OnDecided builds the model of the shape just chosen. Broken reads those notes later and goes
// from cheap state checks to the pictures. The string checks return an empty string when their
// rule holds, otherwise a message about the first difference they meet. OnDecided has to have run
// for a decision before Broken looks at the window, because the decided-mode checks compare with
// its model_.
void Storm::OnFrame(int value) {
    ++frames_;
    // A frame after a close request is shown by a loop that runs on, or in a window still open.
    // (Offscreen, an exposure queued while a menu or dialog over the window closed may reach the
    // window after it closed and reset it there: drawn where no one sees it.)
    if (closeRequestedBy_ > 0 && (form_->isPlaying() || form_->isVisible())) {
        ++framesAfterClose_;
        if (trace_) {
            std::fprintf(stderr, "  frame %d after the close request (%s, %s)\n", value,
                         form_->isPlaying() ? "playing" : "not playing",
                         form_->isVisible() ? "shown" : "closed");
        }
    }
    // The first breakage is kept, so later frames cannot replace the message that names where
    // things went wrong. Broken reports it at its next call.
    if (!Decided() && value != 0 && frameBroken_.empty()) {
        frameBroken_ = "the step bar moved to " + std::to_string(value) +
                       " in setup mode, where no loop may run and no learner can reach it";
    }
    // The trail boxes are noted at the moment of the frame: a box ticked afterwards does not
    // change the picture already drawn, and the expected picture has to be built from the boxes as
    // they were.
    if (Decided()) {
        rendered_ = true;
        renderedStep_ = value;
        for (std::size_t i = 0; i < 4; ++i) {
            renderedTrails_[i] = c().check1[i]->isChecked();
        }
    }
    barValues_.push_back(value);
    // The speed bar is stored with the time because BrokenPace judges the wait after this frame by
    // the delay set when it began.
    if (unnestedPlays_ > 0) {
        frameTimes_.push_back({clock_.nsecsElapsed(), c().hScroll2->value()});
    }
    // The countdown stands last in the condition, so framesLeft drops only for frames of a running
    // play while the newest injection is still unposted. With framesLeft at 3 the event goes out
    // on the third such frame. It is posted, not sent, so it is handled when the event loop next
    // runs and not inside this call.
    if (unnestedPlays_ == 0 && !injections_.empty() && !injections_.back().posted &&
        form_->isPlaying() && --injections_.back().framesLeft <= 0) {
        injections_.back().posted = true;
        QCoreApplication::postEvent(this, new InjectEvent(injections_.back().id));
    }
}

// Checks the frame times OnFrame collected, first gap by gap against the minimum, then as an
// average against the maximum. The averages for delays 0 and 30 stay in fastFrameMs_ and
// slowFrameMs_ across calls, so a timed play at one end can be compared with an earlier one at the
// other.
std::string Storm::BrokenPace(bool timed) {
    // Never shorter than the bar asks (the counter counts whole milliseconds, so a wait may end
    // up to one early), and on a timed play not far longer: four times the delay and 50 ms for
    // the drawing, on average, so that a busy machine or a sanitizer never fails it.
    const auto ms = [](qint64 ns) { return static_cast<double>(ns) / 1e6; };
    for (std::size_t i = 1; i < frameTimes_.size(); ++i) {
        const double gap = ms(frameTimes_[i].first - frameTimes_[i - 1].first);
        // The delay is the one noted with the earlier frame of the pair. At 30 ms a gap of 29.2 ms
        // passes and one of 28.9 ms fails, as the limit is 29.
        const int delay = frameTimes_[i - 1].second;
        if (gap < delay - 1) {
            std::ostringstream out;
            out << "frames " << i - 1 << " and " << i << " of a play came " << gap
                << " ms apart, with the speed bar at " << delay << " ms";
            return out.str();
        }
    }
    // Five frames give four gaps, the fewest the average is taken from; a shorter play is held to
    // the minimum wait alone.
    if (!timed || frameTimes_.size() < 5) {
        return {};
    }
    // The first frame's delay stands for the whole play, so the average means something only if
    // the speed bar stayed put during a timed play.
    const int delay = frameTimes_.front().second;
    const double perFrame = ms(frameTimes_.back().first - frameTimes_.front().first) /
                            static_cast<double>(frameTimes_.size() - 1);
    if (delay == 0) {
        fastFrameMs_ = perFrame;
    } else if (delay == 30) {
        slowFrameMs_ = perFrame;
    }
    std::ostringstream out;
    // At a delay of 30 ms the limit is 170 ms a frame, at 0 it is 50 ms. The second test waits
    // until both ends have been measured: 10 ms fast and 18 ms slow fails, since 18 is less than
    // 20.
    if (perFrame > 4.0 * delay + 50.0) {
        out << "a play with the speed bar at " << delay << " ms took " << perFrame << " ms a frame";
    } else if (fastFrameMs_ > 0 && slowFrameMs_ > 0 && slowFrameMs_ < 2 * fastFrameMs_) {
        out << "a play at the slow end took " << slowFrameMs_ << " ms a frame, at the fast end "
            << fastFrameMs_ << ": not twice as long";
    }
    return out.str();
}

// Compares the clipboard with the surface as it is now, so it has to run before anything redraws
// the picture that was copied. Both images are brought to one format first, which leaves the
// pixels as the thing compared.
std::string Storm::BrokenCopy(const char* how) const {
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = form_->surface().visiblePicture().convertToFormat(QImage::Format_RGB32);
    if (copied.isNull()) {
        return std::string(how) + " put no picture on the clipboard";
    }
    if (std::string d = testing::PictureDifference(copied, shown); !d.empty()) {
        return std::string(how) + " copied another picture than the one shown: " + d;
    }
    return {};
}

bool Storm::FullScreenShown() const {
    // Asked for, and carried out: a window larger than a small screen is not full screen.
    const QRect onScreen(form_->mapToGlobal(QPoint(0, 0)), form_->size());
    return form_->isFullScreen() && form_->screen() != nullptr &&
           onScreen.contains(form_->screen()->geometry());
}

std::string Storm::BrokenFullScreenTick() const {
    const PictureMenu* menu = form_->findChild<PictureMenu*>();
    if (menu == nullptr) {
        return "the window has no picture menu";
    }
    // The tick is compared with what the window covers and not with isFullScreen alone, so a full
    // screen request not yet carried out calls for an unticked action.
    const bool shown = FullScreenShown();
    if (menu->fullScreenAction()->isChecked() != shown) {
        return std::string("全画面表示 is ") + (shown ? "not ticked" : "ticked") +
               " while the window " + (shown ? "covers" : "does not cover") + " its screen";
    }
    return {};
}

// Works the angle back from where A was left and builds the model BrokenDecidedState and the
// picture checks use from then on.
void Storm::OnDecided() {
    if (!Decided()) {
        return;
    }
    const Point a = state().figure.a;
    // O lies at (2, 0), so the angle is taken about x = 2: A at (2, 2) gives atan2(2, 0), which is
    // 90 degrees. A tiny negative result is rounding noise around 0 and is set to 0.
    double theta = std::atan2(a.y, a.x - 2) * 180 / kPi;
    if (theta < 0 && theta > -1e-9) {
        theta = 0;
    }
    const int whole = static_cast<int>(std::lround(theta));
    if (std::abs(theta - whole) > 1e-9 && frameBroken_.empty()) {
        frameBroken_ =
            "the shape was decided at " + std::to_string(theta) + " degrees, not a whole degree";
    }
    // The model is built from the rounded degree, not the measured one, so noise in A does not
    // carry over into the start angle and view edges, which are later compared exactly.
    model_ = storm::DecideModel(whole, form_->size());
    // DecideModel divides the height by the width, so a width of zero would give edges that are
    // infinite or not a number, and the comparison with the window's own edges would fail.
    if (form_->size().isEmpty()) {
        // No proportions to fit a view to (a key can decide in a window without area): the
        // view window stays as it was, which the rules leave open.
        model_->viewTop = state().viewTop;
        model_->viewBottom = state().viewBottom;
    }
    // Until OnFrame reports a step of the new shape, renderedStep_ and renderedTrails_ belong to
    // an earlier one. Clearing the flag makes BrokenGeometry expect step 0 without trails.
    rendered_ = false;
}

std::set<QWidget*> Storm::ModeTable() const {
    // Written from the window's rules, not taken from the lesson: Command3, Label1 and Label3 in
    // both modes; Command1 and the option buttons in setup mode; the three play buttons, both
    // bars, the speed bar's label and the four check boxes in decided mode, where of the option
    // buttons only the selected one stays; the two text boxes never.
    enum Shown { Both, SetupOnly, DecidedOnly, SelectedWhenDecided, Never };
    std::vector<std::pair<QWidget*, Shown>> table{
        {c().command3, Both},        {c().label1, Both},          {c().label3, Both},
        {c().command1, SetupOnly},   {c().command2, DecidedOnly}, {c().command4, DecidedOnly},
        {c().command5, DecidedOnly}, {c().hScroll1, DecidedOnly}, {c().hScroll2, DecidedOnly},
        {c().label2, DecidedOnly},   {c().text1, Never},          {c().text2, Never},
    };
    for (CheckButton* check : c().check1) {
        table.emplace_back(check, DecidedOnly);
    }
    for (OptionButton* option : c().option1) {
        table.emplace_back(option, SelectedWhenDecided);
    }
    const bool decided = Decided();
    std::set<QWidget*> shown;
    for (const auto& [control, when] : table) {
        // The cast holds because SelectedWhenDecided is given to option buttons alone; a row of
        // another kind with that value would need to be a QAbstractButton too.
        const bool show = when == Both || (when == SetupOnly && !decided) ||
                          (when == DecidedOnly && decided) ||
                          (when == SelectedWhenDecided &&
                           (!decided || static_cast<QAbstractButton*>(control)->isChecked()));
        if (show) {
            shown.insert(control);
        }
    }
    return shown;
}

// Puts a space before each name, so the list can follow a word directly. The set is ordered by
// pointer, so the order of names may differ from run to run.
std::string Storm::Names(const std::set<QWidget*>& widgets) {
    std::string names;
    for (QWidget* w : widgets) {
        names += " 「" + Caption(w).toStdString() + "」";
    }
    return names;
}

// Runs the checks in a fixed order: breakages noted while events ran, then bar, text and controls,
// then the figure, and last the pictures, which cost most and let events run. topLevel is for
// calls between two actions; a check made from inside a play would find the loop rightly running.
std::string Storm::Broken(bool topLevel) {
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
        // isVisibleTo asks whether the control would show if the window did, so the table can be
        // checked while the window is closed. Child widgets that are windows of their own, such as
        // dialogs, are not part of the table.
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
        // O and B never move while a shape is chosen, so they are compared exactly. A comes from
        // trigonometry and gets a tolerance: at 60 degrees it is about (3, 1.732), at distance 2
        // from O.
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

// The start figure may differ by less than 1e-12, while the angles and view edges must match to
// the last bit. A change to the order of arithmetic in DecideModel can therefore break this check.
std::string Storm::BrokenDecidedState() const {
    if (!model_) {
        return "decided mode without a decision";
    }
    const storm::DecidedModel& m = *model_;
    const FigureState& s = state();
    std::ostringstream out;
    // Seventeen digits tell any two different doubles apart, so a mismatch in the last bit is
    // visible in the message.
    out.precision(17);
    const auto near = [](Point p, Point q) {
        return std::abs(p.x - q.x) < 1e-12 && std::abs(p.y - q.y) < 1e-12;
    };
    if (!near(s.startFigure.o, m.startFigure.o) || !near(s.startFigure.a, m.startFigure.a) ||
        !near(s.startFigure.b, m.startFigure.b)) {
        out << "decided at " << m.theta << " degrees, the start figure has A (" << s.startFigure.a.x
            << ", " << s.startFigure.a.y << ") instead of (" << m.startFigure.a.x << ", "
            << m.startFigure.a.y << ")";
    } else if (s.startAngle != m.startAngle || s.rollStartStep != m.rollStartStep ||
               s.centralAngle != m.centralAngle) {
        out << "decided at " << m.theta << " degrees, the phases are startAngle " << s.startAngle
            << ", rollStartStep " << s.rollStartStep << ", centralAngle " << s.centralAngle
            << " instead of " << m.startAngle << ", " << m.rollStartStep << ", " << m.centralAngle;
    } else if (s.viewLeft != m.viewLeft || s.viewRight != m.viewRight || s.viewTop != m.viewTop ||
               s.viewBottom != m.viewBottom) {
        out << "decided at " << m.theta << " degrees, the view window is " << s.viewLeft << ", "
            << s.viewTop << ", " << s.viewRight << ", " << s.viewBottom << " instead of "
            << m.viewLeft << ", " << m.viewTop << ", " << m.viewRight << ", " << m.viewBottom;
    }
    return out.str();
}

// Probes single pixels at places worked out from the view, without a second drawing to compare
// with.
std::string Storm::BrokenGeometry() {
    const QImage picture = form_->surface().visiblePicture().convertToFormat(QImage::Format_RGB32);
    // In setup mode the view follows the present size, and the angle 0 has no influence on it. At
    // 800 by 400 the view is 8 units high, from -1.6 to 6.4, so the ground lies 320 pixels down.
    // In decided mode the edges from the decision are kept, and a later resize stretches that view
    // over the new size.
    const DecidedModel view = Decided() && model_ ? *model_ : DecideModel(0, form_->size());
    const ProbedPicture probed{picture, form_->devicePixelRatioF(), form_->size(), view.viewTop,
                               view.viewBottom};
    std::string broken = BrokenGround(probed);
    if (broken.empty() && Decided() && model_) {
        broken = rendered_ ? BrokenPose(probed, *model_, renderedStep_, renderedTrails_)
                           : BrokenPose(probed, *model_, 0, {});
        ++posesProbed_;
    }
    if (!broken.empty()) {
        Dump(picture, "probed");
    }
    return broken;
}

// Looks at the picture in three steps: probes against the model, the surface against a fresh
// drawing, and the screen against a fresh paint. A window that is empty, minimized or hidden has
// nothing to compare and passes uncounted.
std::string Storm::BrokenPicture() {
    if (form_->size().isEmpty() || form_->isMinimized() || !form_->isVisible()) {
        return {};
    }
    ++picturesChecked_;
    if (std::string broken = BrokenGeometry(); !broken.empty()) {
        return broken;
    }
    storm::PictureFacts facts;
    facts.decided = Decided();
    facts.figure = state().figure;
    if (model_) {
        facts.model = *model_;
    }
    facts.rendered = rendered_;
    facts.step = renderedStep_;
    facts.trails = renderedTrails_;
    const QImage expected = storm::ExpectedPicture(form_->size(), form_->devicePixelRatioF(), facts)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage surface = form_->surface().visiblePicture().convertToFormat(QImage::Format_RGB32);
    if (std::string d = testing::PictureDifference(surface, expected); !d.empty()) {
        Dump(surface, "surface");
        Dump(expected, "expected");
        return "the surface's picture is not a fresh drawing of " +
               std::string(facts.decided ? "the decided shape at step " + std::to_string(facts.step)
                                         : "the figure being chosen") +
               ": " + d;
    }
    // What the screen shows once the paints already asked for have been done (the toolkit
    // may hold them for a few milliseconds), as the learner sees it then.
    std::string d = BrokenScreen();
    // A mismatch gets up to three more looks, 10 ms apart, and is reported if it outlasts them.
    // looking_ is set again here because BrokenScreen clears it before returning, and the wait
    // handles events too.
    for (int tries = 0; !d.empty() && tries < 3; ++tries) {
        looking_ = true;
        QTest::qWait(10);
        looking_ = false;
        d = BrokenScreen();
    }
    return d;
}

std::string Storm::BrokenScreen() {
    looking_ = true;
    QCoreApplication::processEvents();
    looking_ = false;
    QImage shown = testing::ShownPicture(form_.get());
    QImage fresh = testing::FreshPicture(form_.get());
    // For a window at x 900, 400 wide, on a screen 1024 wide, 124 columns are compared. The
    // rectangle is moved back to window coordinates and then scaled to device pixels before both
    // images are cut alike.
    if (onX_) {
        // Only what lies on the screen is kept by the server.
        const QRect onScreen = QRect(form_->mapToGlobal(QPoint(0, 0)), form_->size())
                                   .intersected(form_->screen()->geometry())
                                   .translated(-form_->mapToGlobal(QPoint(0, 0)));
        const qreal ratio = form_->devicePixelRatioF();
        const QRect device(QPoint(qRound(onScreen.x() * ratio), qRound(onScreen.y() * ratio)),
                           QSize(int(onScreen.width() * ratio), int(onScreen.height() * ratio)));
        shown = shown.copy(device);
        fresh = fresh.copy(device);
    }
    // The picture and the labels. The other controls' looks follow the pointer, the focus
    // and the press in ways that are the toolkit's (a button whose click handler runs keeps
    // its pressed look until the handler returns, as the play buttons do for a whole roll).
    const qreal ratio = form_->devicePixelRatioF();
    // With a ratio of 2 left on the image, the painter would scale the masks a second time: a
    // control at x 50 starts at device pixel 100 and would be masked from 200.
    shown.setDevicePixelRatio(1);  // the masks below are in device pixels
    fresh.setDevicePixelRatio(1);
    for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow() && w->isVisibleTo(form_.get()) && qobject_cast<QLabel*>(w) == nullptr) {
            const QRectF r(QPointF(w->geometry().topLeft()) * ratio, QSizeF(w->size()) * ratio);
            // The same black rectangle goes on both images, so the masked area cannot differ. The
            // extra pixel around it covers edges that fall between device pixels at a fractional
            // ratio.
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

// Writes nothing unless the variable names a directory, which must exist because saving does not
// create it. The name holds the seed and the kind of picture, so a later dump of the same kind in
// one run replaces the earlier.
void Storm::Dump(const QImage& image, const char* what) const {
    if (const char* dir = std::getenv("KORVANTO_STORM_DUMP"); dir != nullptr) {
        image.save(QString::fromUtf8(dir) + "/storm-" + QString::number(seed_) + "-" +
                   QString::fromUtf8(what) + ".png");
    }
}

// Has to run just before a reset: BrokenKeptAcrossReset compares with these values and would
// otherwise measure against those of an earlier reset.
void Storm::NoteWhatAResetKeeps() {
    for (std::size_t i = 0; i < 4; ++i) {
        ticksBeforeReset_[i] = c().check1[i]->isChecked();
    }
    speedBeforeReset_ = c().hScroll2->value();
}

std::string Storm::BrokenKeptAcrossReset() const {
    for (std::size_t i = 0; i < 4; ++i) {
        if (c().check1[i]->isChecked() != ticksBeforeReset_[i]) {
            return "a reset " + std::string(ticksBeforeReset_[i] ? "unticked" : "ticked") + " 「" +
                   c().check1[i]->text().toStdString() + "」";
        }
    }
    if (c().hScroll2->value() != speedBeforeReset_) {
        return "a reset moved the speed bar from " + std::to_string(speedBeforeReset_) + " to " +
               std::to_string(c().hScroll2->value());
    }
    return {};
}

std::string Storm::BrokenAfterReset() const {
    for (OptionButton* option : c().option1) {
        if (option->isChecked()) {
            return "an option button stays selected after a reset";
        }
    }
    if (state().figure != DefaultFigure() || state().startFigure != DefaultFigure()) {
        return "the figures are not the default figure after a reset";
    }
    if (state().step != 0 || state().dragState != DragState::Idle || c().hScroll1->value() != 0) {
        return "step " + std::to_string(state().step) + ", bar " +
               std::to_string(c().hScroll1->value()) + ", drag state " +
               std::to_string(static_cast<int>(state().dragState)) + " after a reset";
    }
    return {};
}

std::string Storm::BrokenAfterClose() {
    // Taking the id and clearing it in one step ends the counting in OnFrame, so frames that
    // arrive while the window is shown again below are not held against the close.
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
    // A window without area may never be exposed, so it is shown but not waited for.
    if (!form_->size().isEmpty() && !QTest::qWaitForWindowExposed(form_.get())) {
        return "the window did not come back after a close";
    }
    return {};
}

}  // namespace korvanto::storm
