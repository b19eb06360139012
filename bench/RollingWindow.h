// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>
#include <vector>

#include "ui/window/Form1.h"

class QEvent;

namespace korvanto::bench {

inline constexpr int kFramesPerRoll = 360;  // steps 1 to 360 after a stop at 0

// Counts the paint events the window receives: each is a frame reaching its backing store.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

// The real window with the 60-degree preset decided, all four trail boxes ticked, the given
// delay, on whatever platform the application runs; with the explanation open beside the
// picture when asked (the window then grows by it).
class RollingWindow {
  public:
    RollingWindow(QSize size, int delay, bool explanation = false);

    QSize size() const { return form_.size(); }

    // Back to step 0, where a roll starts.
    void Rewind();

    // 最後まで転がす; returns the frames painted during the roll.
    int Roll();

    // The steps the step bar showed during the last roll, in order.
    const std::vector<int>& stepsShown() const { return steps_; }

  private:
    Form1 form_;
    PaintCounter counter_;
    std::vector<int> steps_;
};

}  // namespace korvanto::bench
