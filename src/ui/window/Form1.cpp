// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/Form1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

#include "form/FormLayout.h"
#include "form/PanelPlacement.h"
#include "form/RemoteKeys.h"
#include "ui/picture/PictureMenu.h"
#include "ui/process/WindowDestroyed.h"
#include "ui/settings/LanguageSetting.h"
#include "ui/settings/QtText.h"
#include "ui/window/CheckButton.h"
#include "ui/window/ExplanationPanel.h"
#include "ui/window/GoToStepDialog.h"
#include "ui/window/OptionButton.h"
#include "ui/window/ZoomedStyle.h"

namespace korvanto {

namespace {

// QPainter takes no device pixel ratio below 1 (it paints such an image as at 1), and the
// surface's boxes and glyph masks go through it: a zoom out of a low-resolution screen is drawn
// at ratio 1 and shown scaled down.
constexpr double kLeastPictureRatio = 1.0;

// A window manager may take a moment to give the window the width the panel asked for.
constexpr int kPanelResizeWaitMs = 500;

QString PortableKey(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent),
      language_(StartingLanguage()),
      controls_(CreateFormControls(this, language_)),
      session_(pictureLog_, *this, pump_) {
    setWindowTitle(QStringLiteral("Korvanto"));
    // The installed icon where the theme has it, else the one built in.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("org.korvanto.Korvanto"),
                                   QIcon(QStringLiteral(":/icons/org.korvanto.Korvanto.svg"))));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const FormBox& area = kInitialClientArea;
    setGeometry(area.left, area.top, area.width, area.height);
    // Copy, save, print, full screen, zoom, about, language.
    menu_ = new PictureMenu(this, pictureLog_, surface_, session_, language_);
    menu_->setZoomHandler([this](int direction) { ZoomBy(direction); });
    menu_->setLanguageChosenHandler([this](Language language) {
        KeepLanguage(language);
        setLanguage(language);
    });
    menu_->setExplanationHandler([this](bool shown) { SetExplanationShown(shown); });
    menu_->setGoToStepHandler([this] { GoToStep(); });
    panel_ = new ExplanationPanel(this, controls_.style, language_);
    panel_->hide();
    panel_->setWorkingShownHandler([this] {
        QRegion repaint;
        ShowExplanation(false, &repaint);
        update(repaint);
    });
    keepPictureTimer_.setSingleShot(true);
    keepPictureTimer_.setInterval(kPanelResizeWaitMs);
    connect(&keepPictureTimer_, &QTimer::timeout, this, [this] { keepPicture_ = false; });
    // A presenter's remote: its keys press the play buttons anywhere in the window.
    for (const RemoteKey& key : kRemoteKeys) {
        auto* action = new QAction(this);
        action->setShortcut(
            QKeySequence::fromString(PortableKey(key.key), QKeySequence::PortableText));
        action->setAutoRepeat(false);  // a key held down is one press, as a held button is
        const Button button = key.button;
        connect(action, &QAction::triggered, this, [this, button] { Play(button); });
        addAction(action);
    }
    SpeakInQtDialogs(language_);
    surface_.Resize(size(), devicePixelRatioF());
    surface_.setRepaintHandler([this] { repaint(); });
    // A screen too small for the controls at 100% zooms out to hold them.
    if (LayOut()) {
        FitWindowToZoom();
    }
    setMinimumSize(MinimumSize());  // no control is ever cut off

    const FormControls& c = controls_;
    connect(c.command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(c.command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(c.command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(c.command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(c.command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(c.hScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    // The boxes and the speed bar have no handler of their own: the lesson only takes their
    // values, which the next frame reads.
    for (std::size_t i = 0; i < c.check1.size(); ++i) {
        connect(c.check1[i], &QAbstractButton::toggled, this, [this, i](bool checked) {
            session_.TrailBoxSet(static_cast<TrailBox>(i), checked);
        });
    }
    connect(c.hScroll2, &QScrollBar::valueChanged, this,
            [this](int value) { session_.SpeedBarSet(value); });
    // Selecting is what counts: a click on the option already selected selects nothing, and
    // unchecking from code (deselectOptions) reports false here.
    connect(c.optionGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            Option1_Click(id);
        }
    });

    Form_Load();
}

void Form1::setLanguage(Language language) {
    language_ = language;
    menu_->setLanguage(language);
    panel_->setLanguage(language);
    SpeakInQtDialogs(language);
    // Where the screen limits the zoom, another language's controls may take another zoom.
    if (LayOut()) {
        FitWindowToZoom();
    }
    setMinimumSize(MinimumSize());
    QRegion repaint;
    ShowExplanation(false, &repaint);
    update(repaint);
}

// --- the view of the controls --------------------------------------------------------------

void Form1::showTrailChecked(TrailBox box, bool checked) {
    controls_.check1[static_cast<std::size_t>(box)]->setChecked(checked);
}

void Form1::showSpeedBarValue(int value) {
    controls_.hScroll2->setValue(value);
}

void Form1::showStepBarValue(int value) {
    // The bar reports the new value as a change, which the session already holds.
    controls_.hScroll1->setValue(value);
}

void Form1::showStepText(const std::string& text) {
    controls_.text1->setText(QString::fromStdString(text));
}

bool Form1::optionSelected(int index) const {
    return controls_.option1[static_cast<std::size_t>(index)]->isChecked();
}

void Form1::deselectOptions() {
    // An exclusive group ignores unchecking its checked button; no click is raised either way.
    controls_.optionGroup->setExclusive(false);
    for (OptionButton* option : controls_.option1) {
        option->setChecked(false);
    }
    controls_.optionGroup->setExclusive(true);
}

void Form1::selectOption(int index) {
    // As a click selects it, without the notification: the session runs the click itself.
    const QSignalBlocker quiet(controls_.optionGroup);
    controls_.option1[static_cast<std::size_t>(index)]->setChecked(true);
}

void Form1::setControlVisible(Control control, bool visible) {
    QWidget* widget = WidgetOf(controls_, control);
    widget->setVisible(visible);
    // Hiding moves the focus on only in the active window, but the platform may deliver keys to
    // an inactive one too (X11 without a window manager): a hidden button or bar would take them.
    if (!visible && focusWidget() == widget) {
        widget->clearFocus();
    }
}

void Form1::setCentralAngleText(const std::string& text) {
    controls_.text2->setText(QString::fromStdString(text));
}

void Form1::presentChanges(bool immediately) {
    // Only what changed is repainted; a play frame reaches the screen before its wait begins.
    surface_.BringUpToDate();
    QRegion damage = surface_.TakeDamage();
    if (zoom_ != 1.0) {
        // The picture's pixels to the window's, rounded outwards.
        QRegion window;
        for (const QRect& r : damage) {
            window += QRectF(r.x() * zoom_, r.y() * zoom_, r.width() * zoom_, r.height() * zoom_)
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
        }
        damage = window;
    }
    ShowExplanation(immediately, &damage);
    if (immediately) {
        repaint(damage);
    } else {
        update(damage);
    }
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& picture = surface_.visiblePicture();
    // At a zoom the picture is shown at exactly its device pixels where it holds the screen's;
    // beyond its last whole logical pixel (a zoom that does not divide the window) the
    // background.
    const QRectF target(QPointF(0, 0), shownPicture_);
    // The region to paint leaves out the opaque controls, so it is rarely one rectangle: under
    // a clip of many, the raster engine blends row by row on a pool of threads it starts for
    // that. Under a one-rectangle clip it copies rows straight from the picture.
    const QRect shown = target.toAlignedRect();
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        if (zoom_ == 1.0) {
            painter.drawImage(QPoint(0, 0), picture);
            if (!shown.contains(rect)) {
                // Where a picture kept beside the panel leaves the window uncovered.
                for (const QRect& beyond : QRegion(rect) - QRegion(shown)) {
                    painter.fillRect(beyond, Qt::white);
                }
            }
        } else {
            painter.fillRect(rect, Qt::white);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, picture, QRectF(picture.rect()));
        }
    }
    if (guide_.shown() && event->region().intersects(guide_.bounds())) {
        // Over the picture, never in it, and never beyond it.
        painter.setClipRegion(event->region() & QRegion(shown));
        guide_.Paint(painter);
    }
}

// --- start-up, reset and closing -------------------------------------------------------------

void Form1::Form_Load() {
    session_.WindowCreated();
}

void Form1::Form_Activate() {
    session_.WindowShown();
}

void Form1::Form_Resize() {
    const QSize picture = PictureSize();
    session_.ClientAreaSized(picture.width(), picture.height());
}

QSize Form1::PictureSize() const {
    return {picture_.width, picture_.height};
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetWhatTheControlsCover();
    FitPictureToClientArea();
}

void Form1::FitPictureToClientArea() {
    if (keepPicture_) {
        // The size asked for, or one a window manager gives on its way there (openbox answers
        // a growth with a size a few pixels short before the one asked for).
        ShowKeptPicture();
        return;
    }
    if (panelOpen_) {
        // A new size with the panel open: the form and the panel side by side at the zoom in
        // force, or less where the client area cannot hold both.
        const double zoom = panel::ZoomToHold(inForce_, width(), height(), minimumAtActual_.width(),
                                              minimumAtActual_.height());
        ShowFormAt(zoom, QSizeF(panel::PictureAreaWidth(width(), zoom, true), height()));
    } else if (zoom_ != inForce_) {
        ShowFormAt(inForce_, QSizeF(size()));
    }
    picture_ = zoom::PictureFor(panel::PictureAreaWidth(width(), zoom_, panelOpen_), height(),
                                devicePixelRatioF(), zoom_, kLeastPictureRatio);
    const QSize size(picture_.width, picture_.height);
    shownPicture_ = QSizeF(picture_.shownWidth, picture_.shownHeight);
    // The first sizing comes at the size the pictures were made for: the reset wipes them, so
    // new ones would only cost their memory again.
    if (surface_.size() != size || surface_.devicePixelRatio() != picture_.ratio) {
        surface_.Resize(size, picture_.ratio);
    }
    pictureLog_.Forget();
    PlacePanel();
    Form_Resize();
}

void Form1::ShowKeptPicture() {
    const QSize kept = surface_.size();
    const double beside =
        panel::ZoomBeside(inForce_, kept.width(), kept.height(), width(), height(), panelOpen_);
    ShowFormAt(beside, QSizeF(kept) * beside);
    picture_ = zoom::PictureOfSize(kept.width(), kept.height(), devicePixelRatioF(), zoom_,
                                   kLeastPictureRatio);
    shownPicture_ = QSizeF(picture_.shownWidth, picture_.shownHeight);
    if (surface_.devicePixelRatio() != picture_.ratio) {
        // The same picture at the new ratio, drawn from the log: the lesson is not told.
        surface_.Resize(kept, picture_.ratio);
        pictureLog_.Restore(surface_);
        surface_.BringUpToDate();
        surface_.TakeDamage();
    }
    PlacePanel();
    if (panelOpen_) {
        guide_.Set(panelContent_.guide(), surface_.mapping(), zoom_,
                   ExplanationPanel::TextFont(language_, ExplanationPanel::kTextPoints * zoom_));
    }
    update();
}

void Form1::ShowFormAt(double zoom, QSizeF room) {
    if (laidOutAt_ == zoom && laidOutIn_ == language_) {
        return;
    }
    FormLayout layout = LayOutControls(language_, zoom);
    // Boxes and captions are rounded up to whole pixels: a layout may reach a pixel or two
    // further than its zoom says.
    for (int round = 0; round < 3; ++round) {
        const int margin = Zoomed(kFormMargin, layout.zoom);
        const double right = layout.minimumWidth - margin;
        const double bottom = layout.minimumHeight - margin;
        if (right <= room.width() + 1e-6 && bottom <= room.height() + 1e-6) {
            break;
        }
        layout = LayOutControls(
            language_, layout.zoom * std::min(room.width() / right, room.height() / bottom));
    }
    ApplyLayout(layout);
}

void Form1::ApplyLayout(const FormLayout& layout) {
    ApplyFormLayout(controls_, layout);
    layoutMinimum_ = QSize(layout.minimumWidth, layout.minimumHeight);
    menu_->setZoom(layout.zoom);
    panel_->setZoom(layout.zoom);
    laidOutAt_ = layout.zoom;
    laidOutIn_ = language_;
    zoom_ = layout.zoom;
}

void Form1::PlacePanel() {
    if (!panelOpen_) {
        return;
    }
    const FormBox box = panel::PanelBox(shownPicture_.width(), width(), height());
    panel_->setGeometry(box.left, box.top, box.width, box.height);
}

QSize Form1::MinimumSize() const {
    if (!panelOpen_) {
        return layoutMinimum_;
    }
    // Never more than the window has: a larger minimum would resize it, which resets.
    return (layoutMinimum_ + QSize(panel::WidthAt(zoom_), 0)).boundedTo(size());
}

bool Form1::SizesItself() const {
    return !isMaximized() && !isFullScreen();
}

bool Form1::LayOut() {
    const FormLayout atActual = LayOutControls(language_, zoom::kActual);
    minimumAtActual_ = QSize(atActual.minimumWidth, atActual.minimumHeight);
    const QSize room = ClientRoom();
    // The screen's scale acts as its pixel ratio would: the room in its pixels, the zoom on top.
    double inForce = screenScale_ * zoom::InForce(chosenZoom_, room.width() / screenScale_,
                                                  room.height() / screenScale_,
                                                  atActual.minimumWidth, atActual.minimumHeight);
    FormLayout layout = inForce == zoom::kActual ? atActual : LayOutControls(language_, inForce);
    // Boxes and captions are rounded up to whole pixels at every zoom: a layout fitted to the
    // screen may come out a pixel or two larger than it.
    for (int round = 0;
         round < 3 && inForce < chosenZoom_ * screenScale_ &&
         (layout.minimumWidth > room.width() || layout.minimumHeight > room.height());
         ++round) {
        inForce *= std::min(static_cast<double>(room.width()) / layout.minimumWidth,
                            static_cast<double>(room.height()) / layout.minimumHeight);
        layout = LayOutControls(language_, inForce);
    }
    const bool changed = inForce != inForce_;
    inForce_ = inForce;
    if (panelOpen_ && !changed) {
        // The picture stays beside the panel; another language's controls may take a little less.
        laidOutAt_ = 0.0;
        ShowKeptPicture();
    } else {
        ApplyLayout(layout);
    }
    return changed;
}

QSize Form1::ClientRoom() const {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return {};
    }
    const QSize frame = frameGeometry().size() - size();
    return shown->availableGeometry().size() - frame;
}

void Form1::FitWindowToZoom() {
    if (SizesItself()) {
        const QSize room = ClientRoom();
        QSize wanted;
        if (chosenZoom_ == zoom::kActual && sizeAtActual_) {
            wanted = *sizeAtActual_;
        } else {
            const zoom::WindowSize zoomed =
                zoom::WindowSizeFor(inForce_, room.width(), room.height());
            wanted = QSize(zoomed.width, zoomed.height);
        }
        if (panelOpen_) {
            wanted.rwidth() += panel::WidthAt(inForce_);
        }
        if (!room.isEmpty()) {
            wanted = wanted.boundedTo(room);
        }
        wanted = wanted.expandedTo(layoutMinimum_);
        if (wanted != size()) {
            // A window is never made smaller than its minimum: a smaller zoom's comes first.
            setMinimumSize(layoutMinimum_.boundedTo(minimumSize()));
            resize(wanted);  // resets, as any resize does
            KeepOnScreen();
            return;
        }
    }
    // The same client area holds a picture of another size.
    FitPictureToClientArea();
}

void Form1::KeepOnScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    const QRect room = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint at(
        std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
        std::clamp(frame.y(), room.top(),
                   std::max(room.top(), room.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) {
        move(at);
    }
}

void Form1::ZoomBy(int direction) {
    // Up from the zoom chosen, which may be more than the screen holds; down from the zoom in
    // force, so that every step down shows.
    SetZoom(direction > 0   ? zoom::Larger(chosenZoom_)
            : direction < 0 ? zoom::Smaller(inForce_ / screenScale_)
                            : zoom::kActual);
}

void Form1::setScreenScale(double scale) {
    if (scale == screenScale_ || !(scale > 0)) {
        return;
    }
    screenScale_ = scale;
    // The classic place on the screen scales too, as under Qt's own factor.
    const FormBox& area = kInitialClientArea;
    move(static_cast<int>(std::lround(area.left * scale)),
         static_cast<int>(std::lround(area.top * scale)));
    if (LayOut()) {
        FitWindowToZoom();
    }
    setMinimumSize(MinimumSize());
    update();
}

void Form1::SetZoom(double zoom) {
    zoom = zoom::Clamped(zoom);
    if (zoom == chosenZoom_) {
        return;
    }
    if (chosenZoom_ == zoom::kActual && SizesItself()) {
        sizeAtActual_ = size() - QSize(panelOpen_ ? panel_->width() : 0, 0);
    }
    chosenZoom_ = zoom;
    if (LayOut()) {
        FitWindowToZoom();
    }
    setMinimumSize(MinimumSize());
    update();
    if (zoomHandler_) {
        zoomHandler_(chosenZoom_);
    }
}

void Form1::ForgetWhatTheControlsCover() {
    // Qt paints the window only where no opaque control covers it, and keeps that cover clipped
    // to the size at which it last worked it out. QWidget::resize makes it work it out again; a
    // resize by the window system does not, so after the window grows back Qt paints the picture
    // over the parts of labels that lay beyond the old edge and never draws them again. Resizing
    // to the size the window already has changes nothing else.
    resize(size());
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Maximised, full screen or back: a new size of the learner's, which resets.
        keepPicture_ = false;
        keepPictureTimer_.stop();
    }
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!followsScreen_ && windowHandle() != nullptr) {
        // Another screen may hold the controls at another zoom.
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (LayOut()) {
                FitWindowToZoom();
            }
            setMinimumSize(MinimumSize());
        });
    }
    // Showing stands for the first activation, which also brings up the initial screen where no
    // window manager ever activates the window; the session counts only the first.
    Form_Activate();
}

void Form1::Command3_Click() {
    session_.Press(Button::Command3);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (session_.isPlaying()) {
        // The loops still run on this window's stack: stop them and close once they are gone.
        closePending_ = true;
        session_.StopAll();
        event->ignore();
        return;
    }
    event->accept();
}

bool Form1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (WindowDestroyedByOthers(eventType, message, internalWinId())) {
        // Gone from the screen for good: end as a close does, once any loops have unwound. Not
        // from inside the toolkit's handling of this event, which goes on using the window.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(eventType, message, result);
}

// --- shape selection and deciding -----------------------------------------------------------

bool Form1::overFreeClientArea(QPoint position) const {
    return childAt(position) == nullptr;
}

void Form1::mousePressEvent(QMouseEvent* event) {
    if (!overFreeClientArea(event->position().toPoint())) {
        event->ignore();
        return;
    }
    session_.PointerDown();
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    const Point world = surface_.mapping().LogicalToWorld(ToPixelPoint(event->position() / zoom_));
    session_.PointerMove(static_cast<float>(world.x), static_cast<float>(world.y));
}

void Form1::mouseReleaseEvent(QMouseEvent*) {
    session_.PointerUp();
}

void Form1::Option1_Click(int index) {
    session_.OptionSelected(index);
}

void Form1::Command1_Click() {
    session_.Press(Button::Command1);
}

// --- playback --------------------------------------------------------------------------------

void Form1::Command2_Click() {
    Play(Button::Command2);
}

void Form1::Command4_Click() {
    Play(Button::Command4);
}

void Form1::Command5_Click() {
    Play(Button::Command5);
}

void Form1::Play(Button button) {
    if (closePending_) {
        return;  // a click queued behind the close must not start a roll that holds it up
    }
    session_.Press(button);
    if (closePending_ && !session_.isPlaying()) {
        closePending_ = false;
        close();
    }
}

void Form1::HScroll1_Change() {
    session_.StepBarMoved(controls_.hScroll1->value());
}

// --- the explanation and going to a step ---------------------------------------------------

void Form1::SetExplanationShown(bool shown) {
    menu_->explanationAction()->setChecked(shown);
    if (shown == panelOpen_) {
        return;
    }
    const QSize kept = surface_.size();
    const panel::Room room{width(), height(), SizesItself(), ClientRoom().width()};
    const panel::Arrangement arrangement =
        shown ? panel::Opened(inForce_, kept.width(), kept.height(), room)
              : panel::Closed(inForce_, kept.width(), kept.height(), room, widthBeforePanel_);
    widthBeforePanel_.reset();
    if (shown && room.sizesItself) {
        widthBeforePanel_ = width();
    }
    const QRect guideBefore = guide_.bounds();
    panelOpen_ = shown;
    panelContent_.Forget();
    guide_.Set(std::nullopt, surface_.mapping(), zoom_, QFont());
    if (arrangement.clientWidth != width()) {
        keepPicture_ = true;
        keepPictureAt_ = QSize(arrangement.clientWidth, height());
        keepPictureTimer_.start();
        setMinimumSize(MinimumSize().boundedTo(keepPictureAt_));
        resize(keepPictureAt_);  // the resize keeps the picture
        KeepOnScreen();
        if (keepPicture_ && size() != keepPictureAt_) {
            PlacePanel();  // until the window manager gives the width asked for
        }
    } else {
        ShowKeptPicture();
    }
    panel_->setVisible(shown);
    setMinimumSize(MinimumSize());
    QRegion repaint(guideBefore);
    ShowExplanation(false, &repaint);
    update(repaint);
}

void Form1::ShowExplanation(bool now, QRegion* repaint) {
    if (!panelOpen_) {
        return;
    }
    const PanelContent::Changes changes =
        panelContent_.Update(session_.mode(), session_.state(), session_.stepBarValue(), language_,
                             panel_->workingShown());
    if (!changes.any()) {
        return;
    }
    panel_->Show(panelContent_, changes, now);
    *repaint +=
        guide_.Set(panelContent_.guide(), surface_.mapping(), zoom_,
                   ExplanationPanel::TextFont(language_, ExplanationPanel::kTextPoints * zoom_));
}

void Form1::GoToStep() {
    const QFont font = ZoomedFont(QApplication::font(), zoom_);
    if (session_.mode() != LessonMode::Decided) {
        // The step bar is hidden until the shape is decided.
        QMessageBox box(QMessageBox::Information, QtText(language_, TextId::GoToStepTitle),
                        QtText(language_, TextId::GoToStepNotDecided), QMessageBox::Ok, this);
        box.setFont(font);
        box.exec();
        return;
    }
    GoToStepDialog dialog(this, language_, zoom_, session_.stepBarValue());
    if (dialog.exec() == QDialog::Accepted) {
        session_.StepBarMoved(dialog.step());
    }
}

}  // namespace korvanto
