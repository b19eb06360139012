// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program itself, started as a learner starts it with a scale factor or a window geometry
// of their own, on the tests' X server: its window as the screen shows it.

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "support/CaseName.h"

namespace korvanto {
namespace {

const QString kTitle = QStringLiteral("Korvanto on screen");

// The top-level window titled `title`, found as another client finds it.
std::optional<xcb_window_t> FindWindow(xcb_connection_t* x, const QString& title) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr), &std::free);
    if (!tree) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> name(
            xcb_get_property_reply(x,
                                   xcb_get_property(x, 0, children[i], XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &std::free);
        if (name && QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                      xcb_get_property_value_length(name.get())) == title) {
            return children[i];
        }
    }
    return std::nullopt;
}

QSize SizeOf(xcb_connection_t* x, xcb_window_t window) {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

struct ScreenCase {
    const char* name;
    QStringList arguments;
    QString scaleFactor;  // empty: none
    double scale;         // how the window is drawn
    bool fitsTheScreen;   // only that the window is no larger than the screen

    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }
};

class ProgramOnScreenTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    ~ProgramOnScreenTest() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        xcb_disconnect(x);
    }

    // Starts the program and waits for its first paint.
    void Start(const ScreenCase& c) {
        ASSERT_EQ(xcb_connection_has_error(x), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        environment.insert(QStringLiteral("KORVANTO_FIRST_PAINT_FD"), QStringLiteral("3"));
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (!c.scaleFactor.isEmpty()) {
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), c.scaleFactor);
        }
        program.setProcessEnvironment(environment);
        int painted[2];
        ASSERT_EQ(::pipe(painted), 0);
        program.setChildProcessModifier([painted] {
            ::dup2(painted[1], 3);
            ::close(painted[0]);
        });
        program.start(QStringLiteral(KORVANTO_PROGRAM),
                      c.arguments + QStringList{QStringLiteral("-qwindowtitle"), kTitle});
        ::close(painted[1]);
        char line[16] = {};
        const ssize_t got = ::read(painted[0], line, sizeof line);
        ::close(painted[0]);
        ASSERT_GT(got, 0) << "the program ended before it painted: "
                          << program.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return (window = FindWindow(x, kTitle)).has_value(); }));
    }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    QTemporaryDir settings;
    QProcess program;
    std::optional<xcb_window_t> window;
};

// Drawn at a scale, the picture fills the whole client area (the ground along the bottom row
// and up the right edge to its line, white above it), and the controls stand where the scale
// puts them.
TEST_P(ProgramOnScreenTest, TheWindowShowsThePictureAtItsScaleAndFitsTheScreen) {
    const ScreenCase& c = GetParam();
    Start(c);
    if (HasFatalFailure()) {
        return;
    }
    const QSize size = SizeOf(x, *window);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
    if (c.fitsTheScreen) {
        return;
    }
    // The classic client area at the scale, a little wider where small captions widen their
    // controls.
    EXPECT_GE(size.width(), 829 * c.scale - 1);
    EXPECT_LE(size.width(), 829 * c.scale * 1.05 + 1);
    EXPECT_NEAR(size.height(), 412 * c.scale, 1.0);
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(*window).toImage().convertToFormat(
            QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), size);

    const QRgb ground = qRgb(74, 174, 129);
    const QRgb white = qRgb(255, 255, 255);
    const int w = size.width();
    const int h = size.height();
    const double groundLine = 0.8 * h;
    int wrong = 0;
    for (int px = 0; px < w; ++px) {
        wrong += Distance(shown.pixel(px, h - 1), ground) > 8 ? 1 : 0;
    }
    for (int py = 0; py < h; ++py) {
        const QRgb wanted = py < groundLine - 4 ? white : py > groundLine + 4 ? ground : 0;
        if (wanted != 0) {
            wrong += Distance(shown.pixel(w - 1, py), wanted) > 8 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the picture's edges in other colours";
    // 扇形の決定, pale green around its caption, at its classic place times the scale.
    const QRect decide = QRectF(104 * c.scale, 40 * c.scale, 121 * c.scale, 33 * c.scale)
                             .toAlignedRect()
                             .intersected(shown.rect());
    int green = 0;
    for (int py = decide.top(); py <= decide.bottom(); ++py) {
        for (int px = decide.left(); px <= decide.right(); ++px) {
            green += Distance(shown.pixel(px, py), qRgb(192, 255, 192)) <= 8 ? 1 : 0;
        }
    }
    EXPECT_GT(green, decide.width() * decide.height() / 3) << "of the decide button's pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ProgramOnScreenTest,
    ::testing::Values(
        ScreenCase{"as it is", {}, {}, 1.0, false},
        ScreenCase{"scale factor 0.75", {}, QStringLiteral("0.75"), 0.75, false},
        ScreenCase{"scale factor 0.5", {}, QStringLiteral("0.5"), 0.5, false},
        ScreenCase{"scale factor 0.25", {}, QStringLiteral("0.25"), 0.25, false},
        ScreenCase{"a window geometry larger than the screen",
                   {QStringLiteral("-qwindowgeometry"), QStringLiteral("100000x100000")},
                   {},
                   1.0,
                   true},
        ScreenCase{"a window geometry larger than the screen at 0.5",
                   {QStringLiteral("-qwindowgeometry"), QStringLiteral("100000x100000+5+5")},
                   QStringLiteral("0.5"),
                   0.5,
                   true}),
    testing::ByCaseName());

}  // namespace
}  // namespace korvanto
