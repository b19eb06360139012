// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QSize>

namespace korvanto::bench {

// Two RGB32 pictures of a size; Copy() is one plain full copy of one over the other.
class PicturePair {
  public:
    explicit PicturePair(QSize size);
    void Copy();

  private:
    QImage source_;
    QImage target_;
};

// The floor of a size: seconds of one plain full copy of an RGB32 picture of that size.
// The floor benchmark records it; a benchmark that runs without it measures it on demand.
void RecordFloor(QSize size, double seconds);
double FloorSeconds(QSize size);

// Sets the counter "floors": seconds per item over the floor of the size, both from this run,
// so that the ratio holds on a machine that is busy with other work.
void ReportFloors(benchmark::State& state, QSize size, double secondsPerItem);

}  // namespace korvanto::bench
