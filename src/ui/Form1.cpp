// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "ui/CheckButton.h"
#include "ui/LanguageSetting.h"
#include "ui/MinimumClientSize.h"
#include "ui/OptionButton.h"
#include "ui/PictureMenu.h"
#include "ui/WindowDestroyed.h"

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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(kInitialClientGeometry);
    setMinimumSize(MinimumClientSize(controls_));  // no control is ever cut off
    // Copy, save, print, full screen, about, language.
    menu_ = new PictureMenu(this, pictureLog_, surface_, language_);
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
    if (immediately) {
        repaint(surface_.TakeDamage());
    } else {
        update(surface_.TakeDamage());
    }
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& picture = surface_.visiblePicture();
    // The region to paint leaves out the opaque controls, so it is rarely one rectangle: under
    // a clip of many, the raster engine blends row by row on a pool of threads it starts for
    // that. Under a one-rectangle clip it copies rows straight from the picture.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(QPoint(0, 0), picture);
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
    session_.ClientAreaSized(width(), height());
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetWhatTheControlsCover();
    // The first sizing comes at the size the pictures were made for: the reset wipes them, so
    // new ones would only cost their memory again.
    if (surface_.size() != size() || surface_.devicePixelRatio() != devicePixelRatioF()) {
        surface_.Resize(size(), devicePixelRatioF());
    }
    pictureLog_.Forget();
    Form_Resize();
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
    const Point world = surface_.mapping().LogicalToWorld(ToPixelPoint(event->position()));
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
