// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: a plain Qt window of the same size with the same
// controls, captions and fonts as the initial screen, set up the way Qt's examples do, and no
// drawing of its own.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QWidget>

#include "scene/SectorDrawing.h"
#include "ui/process/FirstPaintReport.h"
#include "ui/window/JapaneseFonts.h"

namespace {

// Fills one bare window with child controls at fixed pixel positions, registers it for the
// first-paint report, shows it and stays in the event loop, so the process is still there when its
// idle memory is read. Add() makes the captioned controls with fonts from Face(); the two scroll
// bars, which take no caption, are set up by hand.
QFont Face(const char* face, double points) {
    QFont font(QString::fromUtf8(face));
    // Takes fractional sizes such as 14.25, which the integer setPointSize() would cut to 14.
    font.setPointSizeF(points);
    return font;
}

template <typename Control>
Control* Add(QWidget& window, const char* caption, QRect geometry, const QFont& font, bool shown) {
    // The window owns the control as its Qt parent, so callers may drop the returned pointer.
    auto* control = new Control(QString::fromUtf8(caption), &window);
    control->setGeometry(geometry);
    control->setFont(font);
    // An explicit false keeps the control hidden when window.show() shows the children; true takes
    // effect only once the window itself is shown.
    control->setVisible(shown);
    return control;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    korvanto::InstallJapaneseFontSubstitutes();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    const QFont gothic12 = Face(korvanto::kGothicFace, 12);
    const QFont gothic14 = Face(korvanto::kGothicFace, 14.25);
    const QFont mincho20 = Face(korvanto::kMinchoFace, 20.25);

    Add<QLabel>(window, "扇形を直線にそってすべらないように転がしていきます。", {8, 8, 630, 27},
                mincho20, true);
    Add<QPushButton>(window, "初期画面へ", {8, 40, 89, 33}, gothic12, true);
    Add<QPushButton>(window, "扇形の決定", {104, 40, 121, 33}, gothic12, true);
    Add<QPushButton>(window, "１回戻す", {240, 40, 81, 33}, gothic12, false);
    Add<QLabel>(window, "点Ａはドラックし、扇形を変形することができます。", {248, 48, 392, 19},
                gothic14, true);
    auto* step = new QScrollBar(Qt::Horizontal, &window);
    step->setGeometry(320, 40, 281, 33);
    step->hide();
    Add<QPushButton>(window, "１回転がす", {600, 40, 89, 33}, gothic12, false);
    Add<QPushButton>(window, "最後まで転がす", {696, 40, 121, 33}, gothic12, false);
    const char* options[] = {"半円", "中心角120°", "中心角90°", "中心角60°"};
    for (int i = 0; i < 4; ++i) {
        // Tops at 80, 96, 112 and 128: at 17 high, each button overlaps the next by one pixel.
        Add<QRadioButton>(window, options[i], {8, 80 + 16 * i, 121, 17}, gothic12, true);
    }
    const char* checks[] = {"点線表示", "点Aの軌跡", "点Bの軌跡", "点Oの軌跡"};
    for (int i = 0; i < 4; ++i) {
        // Left edges at 240, 344, 448 and 552, with 7 pixels between boxes 97 wide.
        Add<QCheckBox>(window, checks[i], {240 + 104 * i, 80, 97, 17}, gothic12, false);
    }
    Add<QLabel>(window, "スピード　遅⇔速", {696, 80, 113, 16}, gothic12, false);
    auto* speed = new QScrollBar(Qt::Horizontal, &window);
    speed->setGeometry(696, 96, 121, 17);
    speed->hide();
    Add<QLineEdit>(window, "0", {296, 120, 57, 33}, gothic14, false);
    // A default QFont sets no attributes, so this field keeps the font it inherits.
    Add<QLineEdit>(window, "Text2", {424, 112, 89, 41}, QFont(), false);

    window.setGeometry(96, 92, 829, 412);
    // Comes before show(), so that the first paint can't go by unreported.
    korvanto::ReportFirstPaint(window);
    window.show();
    return QApplication::exec();
}
