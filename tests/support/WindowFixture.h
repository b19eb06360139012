// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "qtsurface/QtPixels.h"
#include "support/PictureCompare.h"
#include "support/Pointer.h"
#include "ui/window/CheckButton.h"
#include "ui/window/Form1.h"
#include "ui/window/OptionButton.h"

namespace korvanto::testing {

// A shown main window on the offscreen platform, driven through real widget events.
class WindowFixture : public ::testing::Test {
  protected:
    // Waits until the window is exposed, so a test body never starts on a window that is not up
    // yet. EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
    // does not allow.
    WindowFixture() : form(std::make_unique<Form1>()) {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    const FormControls& c() const { return form->controls(); }
    const FigureState& state() const { return form->state(); }

    // The qualifier matters: an unqualified Click here would find this member again and never end.
    static void Click(QAbstractButton* button) { testing::Click(button); }

    // Reads the mapping at each call, so take a new pixel after anything that changes the mapping.
    QPointF PixelOf(double x, double y) const {
        return ToQPointF(form->surface().mapping().WorldToLogical({x, y}));
    }

    // Mouse events on the client area at exact (fractional) pixel positions.
    void SendMouse(QEvent::Type type, QPointF pixel, Qt::MouseButtons held) {
        // A move names no button of its own and shows the left one only in `held`; a release names
        // the left button while `held` is already empty.
        QMouseEvent event(type, pixel, form->mapToGlobal(pixel),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        // Delivered straight to the form and handled before the call returns, whatever control
        // lies at that pixel.
        QApplication::sendEvent(form.get(), &event);
    }
    void PressAt(double x, double y) {
        SendMouse(QEvent::MouseButtonPress, PixelOf(x, y), Qt::LeftButton);
    }
    void MoveTo(double x, double y) { SendMouse(QEvent::MouseMove, PixelOf(x, y), Qt::LeftButton); }
    void ReleaseAt(double x, double y) {
        SendMouse(QEvent::MouseButtonRelease, PixelOf(x, y), Qt::NoButton);
    }

    QRgb PictureAt(double x, double y) const {
        return PixelAt(form->surface().visiblePicture(), form->surface().mapping(), {x, y});
    }

    static long DifferingPixels(const QImage& a, const QImage& b) {
        return testing::DifferingPixels(a, b);
    }

    // Direct children only, so the parts inside a compound control are not listed.
    std::vector<QWidget*> VisibleControls() const {
        std::vector<QWidget*> visible;
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible()) {
                visible.push_back(w);
            }
        }
        return visible;
    }

    std::unique_ptr<Form1> form;
};

}  // namespace korvanto::testing
