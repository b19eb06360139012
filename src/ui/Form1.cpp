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

#include "playback/StepRenderer.h"
#include "ui/CheckButton.h"
#include "ui/OptionButton.h"
#include "ui/ShapeDecision.h"
#include "ui/ShapeSelection.h"
#include "ui/StartUp.h"

namespace korvanto {

namespace {

constexpr QRect kInitialClientGeometry{96, 92, 829, 412};

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent), controls_(CreateFormControls(this)), playback_(state_, *this, pump_) {
    setWindowTitle(QStringLiteral("Korvanto"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(kInitialClientGeometry);
    surface_.Resize(size(), devicePixelRatioF());
    surface_.setRepaintHandler([this] { repaint(); });

    const FormControls& c = controls_;
    connect(c.command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(c.command2, &QPushButton::clicked, this, [this] { Play(&Playback::Command2Click); });
    connect(c.command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(c.command4, &QPushButton::clicked, this, [this] { Play(&Playback::Command4Click); });
    connect(c.command5, &QPushButton::clicked, this, [this] { Play(&Playback::Command5Click); });
    connect(c.hScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(c.optionGroup, &QButtonGroup::idClicked, this, [this](int id) { Option1_Click(id); });

    Form_Load();
}

// --- the view of the controls --------------------------------------------------------------

bool Form1::trailChecked(int index) const {
    return controls_.check1[index]->isChecked();
}

int Form1::stepBarValue() const {
    return controls_.hScroll1->value();
}

void Form1::setStepBarValue(int value) {
    controls_.hScroll1->setValue(value);
}

std::string Form1::stepText() const {
    return controls_.text1->text().toStdString();
}

void Form1::setStepText(const std::string& text) {
    controls_.text1->setText(QString::fromStdString(text));
}

int Form1::speedBarValue() const {
    return controls_.hScroll2->value();
}

bool Form1::optionSelected(int index) const {
    return controls_.option1[index]->isChecked();
}

void Form1::deselectOptions() {
    // An exclusive group ignores unchecking its checked button; no click is raised either way.
    controls_.optionGroup->setExclusive(false);
    for (OptionButton* option : controls_.option1) {
        option->setChecked(false);
    }
    controls_.optionGroup->setExclusive(true);
}

// --- start-up and reset ----------------------------------------------------------------------

void Form1::Form_Load() {
    LoadFigureState(state_, surface_);
    const FormControls& c = controls_;
    c.hScroll1->setValue(0);
    c.text1->setText(QStringLiteral("0"));
    c.hScroll1->hide();
    c.hScroll2->hide();
    c.label2->hide();
    c.command1->show();
    c.command2->hide();
    c.command4->hide();
    c.command5->hide();
    for (int i = 0; i < 4; ++i) {
        c.check1[i]->hide();
        c.option1[i]->show();
    }
    deselectOptions();
    DropFocusFromHiddenControls();
}

void Form1::DropFocusFromHiddenControls() {
    // Hiding moves the focus on only in the active window, but the platform may deliver keys to
    // an inactive one too (X11 without a window manager): a hidden button or bar would take them.
    QWidget* focused = focusWidget();
    if (focused != nullptr && !focused->isVisibleTo(this)) {
        focused->clearFocus();
    }
}

void Form1::Form_Activate() {
    Scene s = scene();
    ActivateScene(s);
    PresentChanges();
}

void Form1::ResetSequence() {
    // A reset discards the decided shape, so no play loop may go on rolling it.
    playback_.stopAll();
    surface_.Repaint();
    Form_Load();
    WipePictures(surface_);
    Form_Activate();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first sizing comes at the size the pictures were made for: the reset below wipes
    // them, so new ones would only cost their memory again.
    if (surface_.size() != size() || surface_.devicePixelRatio() != devicePixelRatioF()) {
        surface_.Resize(size(), devicePixelRatioF());
    }
    if (size().isEmpty()) {
        resetPending_ = true;  // nothing to fit the view to until the window has area again
        return;
    }
    resetPending_ = false;
    ResetSequence();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first showing is the first activation; later focus changes are not. Tying it to
    // showing also brings up the initial screen where no window manager ever activates us.
    if (!activated_ && !event->spontaneous()) {
        activated_ = true;
        if (!size().isEmpty()) {
            Form_Activate();
        }
    }
}

void Form1::Command3_Click() {
    ResetSequence();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (playback_.isPlaying()) {
        // The loops still run on this window's stack: stop them and close once they are gone.
        closePending_ = true;
        playback_.stopAll();
        event->ignore();
        return;
    }
    event->accept();
}

void Form1::Play(void (Playback::*command)()) {
    if (closePending_) {
        return;  // a click queued behind the close must not start a roll that holds it up
    }
    (playback_.*command)();
    if (closePending_ && !playback_.isPlaying()) {
        closePending_ = false;
        close();
    }
}

// --- drawing ---------------------------------------------------------------------------------

void Form1::PresentChanges() {
    update(surface_.TakeDamage());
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

void Form1::HScroll1_Change() {
    Scene s = scene();
    RenderStep(s, *this);
    // Every frame a play loop sets reaches the screen, even with no events between frames;
    // only what changed is repainted.
    repaint(surface_.TakeDamage());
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
    ShapeMouseDown(state_);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    const QPointF world = worldPosition(event->position());
    Scene s = scene();
    ShapeMouseMove(s, *this, static_cast<float>(world.x()), static_cast<float>(world.y()));
    PresentChanges();
}

void Form1::mouseReleaseEvent(QMouseEvent*) {
    ShapeMouseUp(state_);
}

void Form1::Option1_Click(int) {
    Scene s = scene();
    OptionClick(s, *this);
    PresentChanges();
}

void Form1::Command1_Click() {
    const FormControls& c = controls_;
    for (QWidget* w : {static_cast<QWidget*>(c.hScroll1), static_cast<QWidget*>(c.command2),
                       static_cast<QWidget*>(c.command4), static_cast<QWidget*>(c.command5),
                       static_cast<QWidget*>(c.hScroll2), static_cast<QWidget*>(c.label2)}) {
        w->show();
    }
    for (int i = 0; i < 4; ++i) {
        c.check1[i]->show();
        if (!c.option1[i]->isChecked()) {
            c.option1[i]->hide();
        }
    }
    Scene s = scene();
    const std::string centralDegrees = DecideShape(s);
    c.command1->hide();
    DropFocusFromHiddenControls();
    c.text2->setText(QString::fromStdString(centralDegrees));
    PresentChanges();
}

}  // namespace korvanto
