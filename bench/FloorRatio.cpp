// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorRatio.h"

#include <QImage>
#include <chrono>
#include <cstring>
#include <map>
#include <utility>

namespace korvanto::bench {

namespace {

// Keeps one copy time per picture size for the whole process, as the divisor for benchmark costs.
// RecordFloor overwrites the entry of a size, while FloorSeconds measures only when there is none.
// ReportFloors goes through FloorSeconds, so the first lookup of an unrecorded size takes about
// 0.3 s.
std::map<std::pair<int, int>, double>& Floors() {
    static std::map<std::pair<int, int>, double> floors;
    return floors;
}

double MeasureFloor(QSize size) {
    PicturePair pictures(size);
    using Clock = std::chrono::steady_clock;
    int copies = 0;
    const auto start = Clock::now();
    auto now = start;
    // The first check sees zero elapsed time, so at least one copy runs and the division below
    // never meets a zero count.
    while (now - start < std::chrono::milliseconds(300)) {
        pictures.Copy();
        ++copies;
        now = Clock::now();
    }
    return std::chrono::duration<double>(now - start).count() / copies;
}

}  // namespace

PicturePair::PicturePair(QSize size)
    : source_(size, QImage::Format_RGB32), target_(size, QImage::Format_RGB32) {
    // Filling writes every pixel, so both pictures' memory is touched before a copy is timed.
    source_.fill(Qt::white);
    target_.fill(Qt::black);
}

void PicturePair::Copy() {
    std::memcpy(target_.bits(), source_.constBits(),
                static_cast<std::size_t>(source_.sizeInBytes()));
    // Keeps the compiler from dropping copies whose result nobody reads.
    benchmark::ClobberMemory();
}

void RecordFloor(QSize size, double seconds) {
    Floors()[{size.width(), size.height()}] = seconds;
}

double FloorSeconds(QSize size) {
    const auto key = std::pair{size.width(), size.height()};
    auto found = Floors().find(key);
    if (found == Floors().end()) {
        found = Floors().emplace(key, MeasureFloor(size)).first;
    }
    return found->second;
}

void ReportFloors(benchmark::State& state, QSize size, double secondsPerItem) {
    state.counters["floors"] = secondsPerItem / FloorSeconds(size);
}

}  // namespace korvanto::bench
