// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/Form1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "ui/picture/PictureMenu.h"
#include "ui/process/WindowDestroyed.h"
#include "ui/settings/LanguageSetting.h"
#include "ui/window/CheckButton.h"
#include "ui/window/MinimumClientSize.h"
#include "ui/window/OptionButton.h"

namespace korvanto {

namespace {

constexpr QRect kInitialClientGeometry{96, 92, 829, 412};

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
    setGeometry(kInitialClientGeometry);
    setMinimumSize(MinimumClientSize(controls_));  // no control is ever cut off
    // Copy, save, print, full screen, zoom, about, language.
    menu_ = new PictureMenu(this, pictureLog_, surface_, session_, language_);
    menu_->AddZoomCommands([this](int direction) {
        SetZoom(direction > 0 ? zoom::Larger(zoom_) : direction < 0 ? zoom::Smaller(zoom_) : 1.0);
    });
    menu_->setLanguageChosenHandler([this](Language language) {
        KeepLanguage(language);
        setLanguage(language);
    });
    SpeakInQtDialogs(language_);
    surface_.Resize(size(), devicePixelRatioF());
    surface_.setRepaintHandler([this] { repaint(); });

    const FormControls& c = controls_;
    connect(c.command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(c.command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(c.command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(c.command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(c.command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(c.hScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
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
    ShowCaptions(controls_, language);
    setMinimumSize(MinimumClientSize(controls_));
    menu_->setLanguage(language);
    SpeakInQtDialogs(language);
}

// --- the view of the controls --------------------------------------------------------------

bool Form1::trailChecked(TrailBox box) const {
    return controls_.check1[static_cast<std::size_t>(box)]->isChecked();
}

int Form1::speedBarValue() const {
    return controls_.hScroll2->value();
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
    if (const double zoom = Scale(); zoom != 1.0) {
        // The picture's pixels to the window's, rounded outwards.
        QRegion window;
        for (const QRect& r : damage) {
            window += QRectF(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom)
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
        }
        damage = window;
    }
    if (immediately) {
        repaint(damage);
    } else {
        update(damage);
    }
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& picture = surface_.visiblePicture();
    // At a zoom the picture's logical pixels are the zoom's size on the window: pixel for
    // pixel when it holds the window's device pixels. Beyond its last whole logical pixel (a
    // zoom that does not divide the window) the background.
    const QSize size = surface_.size();
    const double zoom = Scale();
    const QRectF target(0, 0, size.width() * zoom, size.height() * zoom);
    // The region to paint leaves out the opaque controls, so it is rarely one rectangle: under
    // a clip of many, the raster engine blends row by row on a pool of threads it starts for
    // that. Under a one-rectangle clip it copies rows straight from the picture.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        if (zoom == 1.0) {
            painter.drawImage(QPoint(0, 0), picture);
        } else {
            painter.fillRect(rect, Qt::white);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, picture, QRectF(picture.rect()));
        }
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
    const double zoom = Scale();
    if (zoom == 1.0) {
        return size();
    }
    return QSize(static_cast<int>(width() / zoom), static_cast<int>(height() / zoom));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetWhatTheControlsCover();
    FitPictureToClientArea();
}

qreal Form1::PictureRatio() const {
    // QPainter takes no device pixel ratio below 1 (it paints such an image as at 1), and the
    // surface's boxes and glyph masks go through it: a zoom out of a low-resolution screen is
    // drawn at ratio 1 and shown scaled down.
    return std::max<qreal>(1.0, devicePixelRatioF() * Scale());
}

void Form1::FitPictureToClientArea() {
    // The first sizing comes at the size the pictures were made for: the reset wipes them, so
    // new ones would only cost their memory again.
    const qreal ratio = PictureRatio();
    if (surface_.size() != PictureSize() || surface_.devicePixelRatio() != ratio) {
        surface_.Resize(PictureSize(), ratio);
    }
    pictureLog_.Forget();
    Form_Resize();
}

void Form1::SetZoom(double zoom) {
    zoom = zoom::Clamped(zoom);
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    ApplyScale();
    if (zoomHandler_) {
        zoomHandler_(zoom_);
    }
}

void Form1::setScreenScale(double scale) {
    if (scale == screenScale_) {
        return;
    }
    screenScale_ = scale;
    ApplyScale();
    // The classic place and size on the screen scale too, as under Qt's own factor.
    const QRect g = geometry();
    setGeometry(
        QRectF(g.x() * scale, g.y() * scale, g.width() * scale, g.height() * scale).toRect());
}

void Form1::ApplyScale() {
    if (!controlsZoom_) {
        controlsZoom_ = std::make_unique<ControlsZoom>(controls_);
    }
    controlsZoom_->Apply(Scale());
    setMinimumSize(MinimumClientSize(controls_));
    // A window too small for the controls grows (its resize resets); otherwise the same client
    // area holds a picture of another size, which resets too.
    if (width() < minimumWidth() || height() < minimumHeight()) {
        resize(size().expandedTo(minimumSize()));
    } else {
        FitPictureToClientArea();
    }
    update();
}

void Form1::ForgetWhatTheControlsCover() {
    // Qt paints the window only where no opaque control covers it, and keeps that cover clipped
    // to the size at which it last worked it out. QWidget::resize makes it work it out again; a
    // resize by the window system does not, so after the window grows back Qt paints the picture
    // over the parts of labels that lay beyond the old edge and never draws them again. Resizing
    // to the size the window already has changes nothing else.
    resize(size());
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing stands for the first activation, which also brings up the initial screen where no
    // window manager ever activates the window; the session counts only the first.
    Form_Activate();
}

void Form1::Command3_Click() {
    session_.Reset();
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
    const Point world =
        surface_.mapping().LogicalToWorld(ToPixelPoint(event->position() / Scale()));
    session_.PointerMove(static_cast<float>(world.x), static_cast<float>(world.y));
}

void Form1::mouseReleaseEvent(QMouseEvent*) {
    session_.PointerUp();
}

void Form1::Option1_Click(int index) {
    session_.OptionSelected(index);
}

void Form1::Command1_Click() {
    session_.Decide();
}

// --- playback --------------------------------------------------------------------------------

void Form1::Command2_Click() {
    Play(&LessonSession::RollToEnd);
}

void Form1::Command4_Click() {
    Play(&LessonSession::RollBackToPhaseStart);
}

void Form1::Command5_Click() {
    Play(&LessonSession::RollToPhaseEnd);
}

void Form1::Play(void (LessonSession::*command)()) {
    if (closePending_) {
        return;  // a click queued behind the close must not start a roll that holds it up
    }
    (session_.*command)();
    if (closePending_ && !session_.isPlaying()) {
        closePending_ = false;
        close();
    }
}

void Form1::HScroll1_Change() {
    session_.StepBarMoved(controls_.hScroll1->value());
}

}  // namespace korvanto
