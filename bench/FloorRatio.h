#pragma once

#include <benchmark/benchmark.h>

#include <QSize>

namespace korvanto::bench {

// The floor of a size: seconds of one plain full copy of an RGB32 picture of that size.
// The floor benchmark records it; a benchmark that runs without it measures it on demand.
void RecordFloor(QSize size, double seconds);
double FloorSeconds(QSize size);

// Sets the counter "floors": seconds per item over the floor of the size, both from this run,
// so that the ratio holds on a machine that is busy with other work.
void ReportFloors(benchmark::State& state, QSize size, double secondsPerItem);

}  // namespace korvanto::bench
