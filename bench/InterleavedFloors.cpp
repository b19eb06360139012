// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InterleavedFloors.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace korvanto::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}

}  // namespace

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

InterleavedFloors::InterleavedFloors(QSize size, std::chrono::milliseconds block)
    : pictures_(size) {
    pictures_.Copy();  // the pages touched once
    const auto start = Clock::now();
    pictures_.Copy();
    const double one = std::chrono::duration<double>(Clock::now() - start).count();
    const double wanted = std::chrono::duration<double>(block).count();
    copies_ = std::clamp(static_cast<int>(wanted / std::max(one, 1e-7)), 3, 10000);
}

Cost InterleavedFloors::Block() {
    // The pictures back in the caches first, whatever the item before pushed out of them: the
    // floor is a copy between pictures in use, as the benchmark of the floor alone times it.
    for (int i = 0; i < std::max(2, copies_ / 4); ++i) {
        pictures_.Copy();
    }
    // The whole block's time over its copies, as a roll's over its frames: interruptions by
    // other processes count alike on both sides of the ratio.
    const double cpuStart = ProcessCpuSeconds();
    const auto start = Clock::now();
    for (int i = 0; i < copies_; ++i) {
        pictures_.Copy();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const Cost floor{wall / copies_, (ProcessCpuSeconds() - cpuStart) / copies_};
    floors_.push_back(floor);
    return floor;
}

void InterleavedFloors::Start() {
    last_ = Block();
}

void InterleavedFloors::Record(Cost perItem) {
    const Cost next = Block();
    wallRatios_.push_back(perItem.wall / ((last_.wall + next.wall) / 2.0));
    cpuRatios_.push_back(perItem.cpu / ((last_.cpu + next.cpu) / 2.0));
    wallPerItem_.push_back(perItem.wall);
    last_ = next;
}

double InterleavedFloors::MedianWallFloors() const {
    return Median(wallRatios_);
}

double InterleavedFloors::MedianCpuFloors() const {
    return Median(cpuRatios_);
}

double InterleavedFloors::MedianWallFloor() const {
    std::vector<double> walls;
    for (const Cost& floor : floors_) {
        walls.push_back(floor.wall);
    }
    return Median(walls);
}

double InterleavedFloors::MedianWallPerItem() const {
    return Median(wallPerItem_);
}

}  // namespace korvanto::bench
