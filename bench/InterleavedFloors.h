// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <chrono>
#include <vector>

#include "FloorRatio.h"

namespace korvanto::bench {

// Wall and processor time of one thing measured.
struct Cost {
    double wall = 0.0;  // seconds
    double cpu = 0.0;   // seconds of processor time, all of the process's threads
};

// Floors measured between the items of a run rather than once before it: a block of copies
// before the first item and after each, so that every item is set against the floor of the
// moments around it. On a machine shared with other work a burst of load then moves the
// ratio of one item, and the median over the items not at all.
class InterleavedFloors {
  public:
    // Blocks of about `block` each (at least three copies): long enough to be timed well,
    // short enough to stay close in time to the items.
    InterleavedFloors(QSize size, std::chrono::milliseconds block);

    // Measures the first block; then after each item, Record() its cost.
    void Start();
    void Record(Cost perItem);

    // Medians over the items: their wall time over the wall floor around them, their processor
    // time over the processor floor around them.
    double MedianWallFloors() const;
    double MedianCpuFloors() const;
    // The median wall floor of all blocks, in seconds.
    double MedianWallFloor() const;
    double MedianWallPerItem() const;

  private:
    Cost Block();

    PicturePair pictures_;
    int copies_ = 3;
    Cost last_;
    std::vector<Cost> floors_;
    std::vector<double> wallRatios_;
    std::vector<double> cpuRatios_;
    std::vector<double> wallPerItem_;
};

// Processor time of all the process's threads, in seconds.
double ProcessCpuSeconds();

}  // namespace korvanto::bench
