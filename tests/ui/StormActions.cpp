// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the storm does to the window: every input a learner can give, through the platform.

#include <QClipboard>
#include <QKeyCombination>

#include "support/Pointer.h"
#include "ui/Storm.h"
#include "ui/picture/AboutDialog.h"

namespace korvanto::storm {

namespace {

// Takes figure units, with A's circle centred on (2, 0) at radius 2, and gives a position in the
// window that can go straight to Mouse. The mapping is passed in, so a result holds only until the
// window is resized.
QPointF PixelOf(const ViewMapping& view, double x, double y) {
    return ToQPointF(view.WorldToLogical({x, y}));
}

std::string Describe(QPointF p) {
    std::ostringstream out;
    out << "(" << p.x() << ", " << p.y() << ")";
    return out.str();
}

}  // namespace

// Draws one action from a bag in which each kind stands as often as its weight. With the left
// button held the bag has 9 entries: Release 4, Move 3, Resize 1 and Key 1, so Release fills 4 of
// the 9. A kind left out of the bag cannot be drawn, which is how the state of the window limits
// the choice.
void Storm::Perform(int index, int depth, bool armed) {
    std::vector<Kind> kinds;
    const auto offer = [&](Kind kind, int weight) { kinds.insert(kinds.end(), weight, kind); };
    // Clicks, the wheel, focus changes and close requests wait until the left button is up. A
    // press is therefore followed by moves, a resize or keys until a Release is drawn or the
    // window goes off screen.
    if (!held_) {
        offer(Command, Decided() ? 1 : 2);
        offer(Option, Decided() ? 1 : 3);
        offer(Press, 2);
        offer(Wheel, 1);
        offer(OtherButton, 1);
        offer(DoubleClick, 1);
        offer(Focus, 1);
        // Playing, the check controls and the two bars are offered only once a decision stands;
        // before it their place goes to dragging A, and Command and Option weigh more.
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
        // The chance only puts one entry into the bag; the close request must still be drawn from
        // it. At depth 0 that entry is there in about 1 call of 20, deeper down in about 3 of 10.
        if (depth > 0 ? Chance(0.3) : Chance(0.05)) {
            offer(CloseRequest, 1);
        }
    } else {
        offer(Release, 4);
    }
    offer(Move, 3);
    offer(Resize, 1);
    offer(Key, 1);
    if (!held_) {
        offer(Shortcut, 1);
    }

    switch (Pick(kinds)) {
        case Command:
            // command1 stands twice on purpose: when both commands are visible it fills two of the
            // three places that ClickOneOf picks from.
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
        case Shortcut:
            return PressShortcut(index, depth);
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

// Besides answering, this clears held_ when the window is hidden. Mouse sends nothing to a hidden
// window, so the release of a press could no longer arrive, and Perform would go on as if the
// button were down.
bool Storm::OnScreen() {
    if (form_->isVisible()) {
        return true;
    }
    held_ = false;
    return false;
}

// Sends one mouse event and keeps held_ in step with it. As in Qt's own events, buttons is the
// state after the event: a press includes its button, a release has none, and a move carries the
// left button while it is held and names no button of its own.
void Storm::Mouse(QEvent::Type type, QPointF at, Qt::MouseButton which) {
    if (!OnScreen()) {
        return;
    }
    Qt::MouseButtons buttons = Qt::NoButton;
    Qt::MouseButton button = which;
    unsigned long sinceLast = 5;
    if (type == QEvent::MouseButtonPress) {
        // Now and then soon after the last release: the platform makes it a double click.
        sinceLast = Chance(0.1) ? 50 : 700;
        buttons = which;
        // Only the left button counts as held. A right or middle press leaves this false, so moves
        // after it report no button and Perform does not wait for a Release.
        held_ = which == Qt::LeftButton;
    } else if (type == QEvent::MouseButtonRelease) {
        sinceLast = 20;
        held_ = false;
    } else {
        button = Qt::NoButton;
        buttons = held_ ? Qt::LeftButton : Qt::NoButton;
    }
    testing::SendMouse(window_, type, at, button, buttons, sinceLast);
}

// Each half checks the window for itself: if the press hides the window, Mouse drops the release
// and held_ ends up false all the same.
void Storm::Click(QPointF at) {
    Mouse(QEvent::MouseButtonPress, at);
    Mouse(QEvent::MouseButtonRelease, at);
}

QString Storm::Caption(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return b->text();
    }
    return w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
}

// Visibility is asked relative to the form, so a control counts even while the form itself is
// hidden or minimised. Children that are windows of their own, such as dialogs, are left out
// because their geometry is not in the form's coordinates.
std::vector<QWidget*> Storm::VisibleOf(QWidget* form, const std::vector<QWidget*>& all) {
    std::vector<QWidget*> visible;
    for (QWidget* w : all) {
        if (!w->isWindow() && w->isVisibleTo(form)) {
            visible.push_back(w);
        }
    }
    return visible;
}

// Picks a random point on a control, in the form's coordinates. This holds only for direct
// children of the form, since geometry() is relative to the parent. A control at x 10 with width
// 80 covers pixels 10 to 89 and gets an x from 11 to 88.5.
QPointF Storm::Inside(QWidget* w) {
    QRect r = w->geometry().intersected(form_->rect());
    // A strip cut off by the window's edge can be too thin for the range below: width 2 would give
    // 1 to 0.5. The whole geometry is used then, so the point may lie outside the window, and
    // callers that need a hit must test for it.
    if (r.width() < 3 || r.height() < 3) {
        r = w->geometry();
    }
    // The toolkit finds the control under the pointer at the nearest whole pixel: a point in
    // the last half pixel of one control lies on its neighbour.
    return {r.x() + Real(1, r.width() - 1.5), r.y() + Real(1, r.height() - 1.5)};
}

void Storm::ClickOneOf(int index, int depth, const std::vector<QWidget*>& candidates) {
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

// Clicks one of the play buttons and, when nothing can disturb the play, compares what it showed
// with storm::ExpectedPlay. The expectation is worked out before the click, from the text, the bar
// and the step that the play starts from.
void Storm::PlayOneOf(int index, int depth, bool armed) {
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
    // Only the last injection can be taken back, and only if it belongs to this action. Clearing
    // armed along with it lets the play below count as undisturbed and be watched.
    if (armed && !injections_.empty() && injections_.back().id == index && Chance(0.4)) {
        injections_.pop_back();  // this one runs alone, under the frame-by-frame check
        armed = false;
    }
    // A play is watched only with no injection armed, no close request recorded, a model to
    // predict from, and a click point that rounds to a pixel inside the window. In other cases the
    // click is sent without an expectation.
    const bool watched = !armed && closeRequestedBy_ == 0 && model_.has_value() &&
                         form_->rect().contains(at.toPoint());
    Name(index, depth,
         "click 「" + button->text().toStdString() + "」 at " + Describe(at) +
             (watched ? ", frame by frame" : ""));
    if (!watched) {
        Click(at);
        return;
    }
    // Now and then at a pace of its own, to hold the waits to the speed bar.
    const bool timed = Chance(0.2) && form_->width() <= 1000 && form_->height() <= 600;
    if (timed) {
        // Set directly instead of with the mouse, and before the click, so the whole play runs at
        // one known speed. BrokenPace is told through timed that this was done.
        c().hScroll2->setValue(Pick(std::vector<int>{0, 10, 30}));
    }
    const std::string text = c().text1->text().toStdString();
    double v = 0;
    // from_chars reads the leading number without regard to the locale. Text that does not start
    // with a number leaves v at 0, and the expectation is then built on 0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    const storm::PlayOutcome expected =
        storm::ExpectedPlay(command, v, c().hScroll1->value(), state().step, *model_);
    // The counter is up only while the click runs, which marks the play as one started here. The
    // two records are emptied first, so that afterwards they hold this play's frames alone. The
    // comparison follows at once, so Click must not return before the play is over.
    ++unnestedPlays_;
    barValues_.clear();
    frameTimes_.clear();
    Click(at);
    --unnestedPlays_;
    ++playsChecked_;
    // The first fault found stays: the pace is judged only if nothing broke during the play, and
    // the comparison below writes its message only if frameBroken_ is still empty.
    if (frameBroken_.empty()) {
        frameBroken_ = BrokenPace(timed);
    }
    std::ostringstream out;
    // The whole sequence of bar values is compared first. The final step and bar position are
    // looked at only when the sequence agrees, so one play yields one message.
    if (barValues_ != expected.barValues) {
        out << storm::Name(command) << " from Text1 " << text << " showed "
            << storm::Describe(barValues_) << " instead of " << storm::Describe(expected.barValues)
            << " (phases end at " << model_->startAngle << " and " << model_->rollStartStep
            << "; step " << state().step << " after it)";
    } else if (state().step != expected.stepAfter || c().hScroll1->value() != expected.barAfter) {
        out << storm::Name(command) << " from Text1 " << text << " left step " << state().step
            << " and the bar at " << c().hScroll1->value() << " instead of " << expected.stepAfter
            << " and " << expected.barAfter;
    }
    if (!out.str().empty() && frameBroken_.empty()) {
        frameBroken_ = out.str();
    }
}

// Chooses among seven kinds of place, the last being any pixel, and writes its description to
// where for the action's name. The first six are drawn in figure units and go through PixelOf, so
// they follow the window's present scale.
QPointF Storm::SomePoint(std::string& where) {
    const ViewMapping& view = form_->surface().mapping();
    const Point a = state().figure.a;
    switch (Uniform(0, 6)) {
        // The distance from A is drawn evenly, not the area, so points crowd towards A.
        case 0: {
            const double r = Real(0, 0.7);
            const double t = Real(0, 2 * kPi);
            where = "near A";
            return PixelOf(view, a.x + r * std::cos(t), a.y + r * std::sin(t));
        }
        case 1: {
            // The angle runs 10 degrees past each end of the half circle above the ground, and the
            // radius from 1.7 to 2.3, so points fall just off the arc as well as on it. At 90
            // degrees and radius 2 the point is (2, 2).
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
            // Pixels, not figure units, and up to 30 of them beyond each edge, so some points lie
            // outside the window.
            return QPointF(Real(-30, form_->width() + 30), Real(-30, form_->height() + 30));
    }
}

// Aims at a visible control in 6 cases of 10, otherwise at a place from SomePoint. Only direct
// children are listed, because Inside reads their geometry as form coordinates.
QPointF Storm::ControlOrClientArea(std::string& where) {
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

void Storm::MouseOnClientArea(int index, int depth, QEvent::Type type) {
    std::string where;
    const QPointF at = SomePoint(where);
    const char* what = type == QEvent::MouseButtonPress     ? "press"
                       : type == QEvent::MouseButtonRelease ? "release"
                       : held_                              ? "move holding"
                                                            : "move";
    Name(index, depth, std::string(what) + " " + where + " at " + Describe(at));
    Mouse(type, at);
}

// Sends a right or middle click, then checks after a right click that a menu opened over the
// picture and none opened over a control or outside the window.
void Storm::ClickOtherButton(int index, int depth) {
    std::string where;
    const QPointF at = ControlOrClientArea(where);
    const bool right = Chance(0.6);
    Name(index, depth,
         std::string(right ? "right" : "middle") + " click " + where + " at " + Describe(at));
    // Where the form has no child at the point, the picture itself lies there. This and onScreen
    // are read before the click, because they must describe the window that was clicked, not what
    // the click made of it.
    const bool overPicture =
        form_->rect().contains(at.toPoint()) && form_->childAt(at.toPoint()) == nullptr;
    const bool onScreen = form_->isVisible() && !form_->isMinimized();
    Mouse(QEvent::MouseButtonPress, at, right ? Qt::RightButton : Qt::MiddleButton);
    Mouse(QEvent::MouseButtonRelease, at, right ? Qt::RightButton : Qt::MiddleButton);
    if (!right || !onScreen || frameBroken_.size() > 0) {
        return;
    }
    // The picture's menu, on the picture only.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!overPicture) {
        if (menu != nullptr) {
            frameBroken_ = "a right click " + where + " opened a menu";
        }
        return;
    }
    if (menu == nullptr) {
        frameBroken_ = "a right click on the picture opened no menu";
        return;
    }
    UseTheMenu(index, depth, menu);
}

// Compares the open menu with the full expected list, entry by entry and in order, then either
// closes it with Esc or uses its copy entry. An entry added, renamed, moved or given another
// shortcut must be changed in the list too.
void Storm::UseTheMenu(int index, int depth, QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Text and shortcut are always joined by a space, so an entry without a shortcut ends
            // in one, as the language entry in the expected list does.
            entries << action->text() + " " + action->shortcut().toString();
        }
    }
    // The storm runs under the C locale, where the window speaks Japanese; the language entry
    // is a submenu, without a shortcut.
    const QStringList expected{"画像をコピー Ctrl+C",
                               "図をコピー Ctrl+Shift+C",
                               "この状態を開くコマンドをコピー Ctrl+Shift+L",
                               "画像を保存… Ctrl+S",
                               "印刷… Ctrl+P",
                               "全画面表示 F11",
                               "拡大 Ctrl+=",
                               "縮小 Ctrl+-",
                               "100% Ctrl+0",
                               "解説 F2",
                               "ステップへ移動… Ctrl+G",
                               "このプログラムについて F1",
                               "言語 / Language "};
    if (entries != expected) {
        frameBroken_ = "the picture's menu offers " + entries.join(", ").toStdString();
        return;
    }
    ++menusRead_;
    if (Chance(0.5)) {
        Name(index, depth, "close the menu with Esc");
        qt_handleKeyEvent(menu->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        qt_handleKeyEvent(menu->windowHandle(), QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        if (menu->isVisible()) {
            frameBroken_ = "Esc left the picture's menu open";
        }
        return;
    }
    Name(index, depth, "choose 画像をコピー");
    // Emptied first, so that a picture left from an earlier copy cannot pass for the result of
    // this one.
    QGuiApplication::clipboard()->clear();
    const QPointF item = QRectF(menu->actionGeometry(menu->actions().front())).center();
    testing::Click(menu, item.toPoint());
    frameBroken_ = BrokenCopy("画像をコピー");
}

// Sends two press and release pairs itself, because Mouse picks its own time between clicks and
// mostly a long one. The window is checked before every event, since an earlier one may have
// hidden it.
void Storm::DoubleClickSomewhere(int index, int depth) {
    std::string where;
    const QPointF at = ControlOrClientArea(where);
    Name(index, depth, "double click " + where + " at " + Describe(at));
    for (int i = 0; i < 2 && OnScreen(); ++i) {
        testing::SendMouse(window_, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                           30);
        if (!OnScreen()) {
            break;
        }
        testing::SendMouse(window_, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                           20);
    }
    // The events above did not pass through Mouse, so held_ is brought into line by hand.
    held_ = false;
}

void Storm::TurnWheel(int index, int depth) {
    std::string where;
    const QPointF at = ControlOrClientArea(where);
    const int notches = Pick(std::vector<int>{-2, -1, 1, 1, 3});
    // Ctrl in 20 turns of 100, Shift in a fifth of the other 80, so 16, and no modifier in the
    // remaining 64.
    const Qt::KeyboardModifiers modifiers =
        Chance(0.2) ? Qt::ControlModifier : (Chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier);
    Name(index, depth,
         "wheel " + std::to_string(notches) + " notches " + where + " at " + Describe(at));
    // The event goes straight to one widget, so the control under the point is looked up here, and
    // the form stands in where there is none. The position must then be given in that widget's own
    // coordinates.
    QWidget* target = form_->childAt(at.toPoint());
    if (target == nullptr) {
        target = form_.get();
    }
    const QPointF local = target->mapFrom(form_.get(), at);
    // Qt counts 120 units of angle for one notch of a common wheel, so 3 notches make 360 and -2
    // make -240.
    QWheelEvent wheel(local, form_->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(target, &wheel);
}

// A switch to and fro: if the form is active, the other window becomes active; in any other case
// the form does. While it is inactive, PressShortcut expects no answer from the window.
void Storm::MoveFocus(int index, int depth) {
    const bool away = QApplication::activeWindow() == form_.get();
    Name(index, depth, away ? "focus to another window" : "focus back to the window");
    QApplication::setActiveWindow(away ? elsewhere_.get() : form_.get());
}

void Storm::MinimiseAndRestore(int index, int depth) {
    Name(index, depth, "minimise, then restore");
    form_->showMinimized();
    // The state is checked while the window is minimised. On a fault the method returns without
    // restoring it, so the window stays as it was when the fault was found.
    if (std::string broken = Broken(false); !broken.empty()) {
        Fail(index, depth, broken + " (minimised)");
        return;
    }
    form_->showNormal();
}

void Storm::RequestClose(int index, int depth) {
    const int how = Uniform(0, 2);
    Name(index, depth,
         std::string("close request by ") + (how == 0   ? "QWidget::close"
                                             : how == 1 ? "QWindow::close"
                                                        : "a close event"));
    // All of this is recorded before the request is sent, since the request may stop the play or
    // hide the window, and isPlaying() would then answer too late. From here on PlayOneOf no
    // longer watches plays, as closeRequestedBy_ is no longer 0.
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
    // While a play runs, the window has to be still visible when the request returns. If nothing
    // was playing it may close at once.
    if (playingAtClose_ && !form_->isVisible()) {
        closeBroken_ = "the window closed while play loops ran on it";
    }
}

// Takes A along its circle in even steps of angle. From 90 to 180 degrees in 5 moves it passes
// 108, 126, 144, 162 and 180. The target may lie 5 degrees below the ground at either end.
void Storm::DragA(int index, int depth) {
    const ViewMapping& view = form_->surface().mapping();
    const Point a = state().figure.a;
    // The angle is measured at the circle's centre (2, 0), hence the 2 taken from x: A at (2, 2)
    // gives 90 degrees.
    const double from = std::atan2(a.y, a.x - 2) * 180 / kPi;
    const double to = Real(-5, 185);
    Name(index, depth,
         "drag A from " + std::to_string(from) + " to " + std::to_string(to) + " degrees");
    Mouse(QEvent::MouseButtonPress, PixelOf(view, a.x, a.y));
    const int moves = Uniform(5, 40);
    // held_ turns false when the window goes off screen or the button is released during a move;
    // the drag then ends, and the release below is left out too.
    for (int i = 1; i <= moves && held_; ++i) {
        const double t = (from + (to - from) * i / moves) * kPi / 180;
        Mouse(QEvent::MouseMove, PixelOf(view, 2 + 2 * std::cos(t), 2 * std::sin(t)));
    }
    if (held_) {
        const double t = to * kPi / 180;
        Mouse(QEvent::MouseButtonRelease, PixelOf(view, 2 + 2 * std::cos(t), 2 * std::sin(t)));
    }
}

// The style gives the part in the bar's own coordinates; adding the bar's position turns it into
// form coordinates, as Mouse and Click expect.
QRect Storm::Part(QScrollBar* bar, QStyle::SubControl part) {
    return testing::BarPart(bar, part).translated(bar->pos());
}

// Drags the thumb by its centre to x, counted from the bar's left edge, by way of the halfway
// point. The end lies up to 8 pixels above or below the start, as a hand would not keep to a
// straight line.
void Storm::ThumbTo(QScrollBar* bar, double x) {
    const QPointF grip = QRectF(Part(bar, QStyle::SC_ScrollBarSlider)).center();
    Mouse(QEvent::MouseButtonPress, grip);
    const QPointF end(bar->x() + x, grip.y() + Real(-8, 8));
    Mouse(QEvent::MouseMove, (grip + end) / 2);
    Mouse(QEvent::MouseMove, end);
    if (held_) {
        Mouse(QEvent::MouseButtonRelease, end);
    }
}

void Storm::UseBar(int index, int depth, QScrollBar* bar, const std::string& name) {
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
    // 0 to 3 pick a part to click from the table, 4 drags the thumb.
    const int choice = Uniform(0, 4);
    if (choice == 4) {
        // Up to 20 pixels past either end of the bar, so the thumb is also pulled against its
        // limits.
        const double x = Real(-20, bar->width() + 20);
        Name(index, depth, "drag the thumb of " + name + " to x " + std::to_string(x));
        ThumbTo(bar, x);
        return;
    }
    const QRect r = Part(bar, parts[choice].first);
    // A part can be missing at the moment: with the thumb at the minimum there is no track left on
    // that side to click.
    if (r.isEmpty()) {
        Name(index, depth, std::string("no ") + parts[choice].second + " on " + name);
        return;
    }
    Name(index, depth, std::string("click the ") + parts[choice].second + " of " + name);
    Click(QRectF(r).center());
}

void Storm::ResizeTo(QSize size) {
    if (onX_ && form_->isFullScreen()) {
        // A window manager keeps a full-screen window at the screen's size: the learner leaves
        // full screen first.
        form_->setWindowState(form_->windowState() & ~Qt::WindowFullScreen);
        static_cast<void>(QTest::qWaitFor([&] { return !FullScreenShown(); }, 1000));
    }
    // (A window the program shrank to nothing is unmapped: the server no longer sizes it. A
    // window manager keeps to the window's minimum size.)
    const QSize least = form_->minimumSize();
    if (x_ && Chance(0.5) && !form_->size().isEmpty() && size.width() >= least.width() &&
        size.height() >= least.height()) {
        x_->Resize(static_cast<std::uint32_t>(form_->winId()), size);
        ++serverResizes_;
        // The server's answer arrives as an event later on, so the event loop runs for up to a
        // second until the form has the new size. Without the wait the next action would aim at
        // the old layout.
        if (!QTest::qWaitFor([&] { return form_->size() == size; }, 1000)) {
            closeBroken_ = "the window never took the size the server gave it";
        }
        return;
    }
    form_->resize(size);
}

// Draws a size and applies it: an extreme one from the table in 30 cases of 100, a low and wide
// one in 49 (0.7 of the other 70), and any moderate one in 21.
void Storm::ResizeWindow(int index, int depth) {
    static const QSize kHostile[] = {{0, 0},     {1, 1}, {8000, 4000}, {0, 412},  {829, 0},
                                     {829, 412}, {2, 1}, {1, 3000},    {240, 300}};
    // Mostly low and wide enough to show the play buttons: every frame paints the whole
    // client area.
    const QSize size = Chance(0.3)   ? kHostile[Uniform(0, std::size(kHostile) - 1)]
                       : Chance(0.7) ? QSize(Uniform(700, 1000), Uniform(120, 350))
                                     : QSize(Uniform(40, 1000), Uniform(30, 600));
    const std::string name =
        "resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
    // Of the sizes above only 8000 x 4000, with 32,000,000 pixels, reaches this limit; the largest
    // random one, 1000 x 600, has 600,000.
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
    // Each check runs only if the one before it passed, so the message names the first fault. On
    // any fault the window keeps the huge size.
    if (broken.empty()) {
        broken = BrokenAfterReset();
    }
    if (!broken.empty()) {
        Fail(index, depth, broken);
        return;
    }
    Click(QRectF(c().command1->geometry()).center());
    // The step bar comes into use only with a decision, so the command has to be clicked first,
    // and the arrow's place is read after that click.
    Click(QRectF(Part(c().hScroll1, QStyle::SC_ScrollBarAddLine)).center());
    if (broken = Broken(false); !broken.empty()) {
        Fail(index, depth, broken);
        return;
    }
    ResizeTo(back);
}

void Storm::PressShortcut(int index, int depth) {
    static const std::pair<QKeyCombination, const char*> kShortcuts[] = {
        {Qt::CTRL | Qt::Key_C, "Ctrl+C"},         {QKeyCombination(Qt::Key_F11), "F11"},
        {QKeyCombination(Qt::Key_Escape), "Esc"}, {QKeyCombination(Qt::Key_F1), "F1"},
        {Qt::CTRL | Qt::Key_S, "Ctrl+S"},         {Qt::CTRL | Qt::Key_P, "Ctrl+P"},
    };
    const auto& [keys, name] = kShortcuts[Uniform(0, std::size(kShortcuts) - 1)];
    // Shortcuts answer only in the active window.
    const bool active = QApplication::activeWindow() == form_.get() && form_->isVisible();
    Name(index, depth, std::string("key ") + name + (active ? "" : ", window inactive"));
    if (!OnScreen()) {
        return;
    }
    // An old copy on the clipboard would otherwise satisfy the check after Ctrl+C.
    if (keys.key() == Qt::Key_C) {
        QGuiApplication::clipboard()->clear();
    }
    const int dialogsBefore = dialogsCancelled_;
    qt_handleKeyEvent(window_, QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    if (OnScreen()) {
        qt_handleKeyEvent(window_, QEvent::KeyRelease, keys.key(), keys.keyboardModifiers());
    }
    if (keys.key() == Qt::Key_F1) {
        // Taken even when the window was inactive: CloseAbout then accepts that no box appeared,
        // but still closes one that did.
        return CloseAbout(index, depth, active);
    }
    if (!active || !frameBroken_.empty()) {
        return;
    }
    switch (keys.key()) {
        case Qt::Key_C:
            frameBroken_ = BrokenCopy("Ctrl+C");
            return;
        case Qt::Key_F11:
        case Qt::Key_Escape:
            // A window manager (or the offscreen platform) carries the change out in its time.
            static_cast<void>(
                QTest::qWaitFor([&] { return FullScreenShown() == form_->isFullScreen(); }, 1000));
            // Adds 1 only if the window is full screen after the key, so leaving full screen is
            // not counted.
            fullScreens_ += FullScreenShown();
            frameBroken_ = BrokenFullScreenTick();
            return;
        default:
            // The dialog closes again as soon as it shows (CloseMenus), which ends the command.
            if (dialogsCancelled_ == dialogsBefore) {
                // Ctrl+S and Ctrl+P arrive here. A dialog must have been opened and cancelled
                // while the key was handled, which shows as a change in the counter since
                // dialogsBefore.
                frameBroken_ = std::string(name) + " opened no dialog";
            }
            return;
    }
}

// Checks the box that F1 opened, then closes it. A missing box is a fault only if the window was
// active when the key came.
void Storm::CloseAbout(int index, int depth, bool active) {
    AboutDialog* about = form_->findChild<AboutDialog*>();
    if (about == nullptr || !about->isVisible()) {
        if (active && frameBroken_.empty()) {
            frameBroken_ = "F1 showed no About box";
        }
        return;
    }
    const QLabel* text = about->findChild<QLabel*>();
    if (text == nullptr || !text->text().contains(QStringLiteral("Korvanto"))) {
        frameBroken_ = "the About box does not name the program";
        return;
    }
    Name(index, depth, "close the About box");
    about->close();
    // Hands the activity back to the form after the box has closed; otherwise later shortcuts
    // could meet an inactive window and go unchecked.
    QApplication::setActiveWindow(form_.get());
}

// Sends one plain key to whatever has the focus. No result is checked here; the name records the
// control and whether the window was inactive, so that a later fault can be traced.
void Storm::PressKey(int index, int depth) {
    static const std::pair<int, const char*> kKeys[] = {
        {Qt::Key_Space, "space"}, {Qt::Key_Left, "left"},        {Qt::Key_Right, "right"},
        {Qt::Key_Up, "up"},       {Qt::Key_Down, "down"},        {Qt::Key_Home, "home"},
        {Qt::Key_End, "end"},     {Qt::Key_PageUp, "page up"},   {Qt::Key_PageDown, "page down"},
        {Qt::Key_Tab, "tab"},     {Qt::Key_Backtab, "back tab"}, {Qt::Key_Return, "return"},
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
    // Only space and return produce a character here; the other keys in the table are sent with
    // empty text.
    const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    if (OnScreen()) {
        qt_handleKeyEvent(window_, QEvent::KeyPress, key, Qt::NoModifier, text);
    }
    // Asked again, because the press may have set off something that hid the window, and the
    // release must then not be sent.
    if (OnScreen()) {
        qt_handleKeyEvent(window_, QEvent::KeyRelease, key, Qt::NoModifier, text);
    }
}

}  // namespace korvanto::storm
