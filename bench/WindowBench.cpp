// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole rolls through the real window on the offscreen platform: the frame's cost in floors at
// delay 0, and the processor time a roll at delay 30 takes while it mostly waits.
#include <benchmark/benchmark.h>

#include <chrono>

#include "FloorRatio.h"
#include "InterleavedFloors.h"
#include "RollingWindow.h"

namespace korvanto::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Delay 0: as fast as frames can be rendered and presented, every one of them painted. Each
// roll is set against floors measured just before and after it (InterleavedFloors); the
// figures are medians over the rolls: `floors` of wall time, `floors_cpu` of processor time
// (all threads, so a thread pool's work counts; waiting for a processor does not).
void BM_WindowRollDelay0(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RollingWindow window(size, 0, state.range(2) != 0);
    // One roll first, untimed: what is made once (glyph masks, the step bar's picture).
    window.Rewind();
    window.Roll();
    InterleavedFloors floors(size, std::chrono::milliseconds(5));
    floors.Start();
    for (auto _ : state) {
        window.Rewind();
        const double cpuStart = ProcessCpuSeconds();
        const auto start = Clock::now();
        const int painted = window.Roll();
        const double wall = Seconds(Clock::now() - start);
        const double cpu = ProcessCpuSeconds() - cpuStart;
        state.SetIterationTime(wall);
        if (painted < kFramesPerRoll) {
            state.SkipWithError("a frame of the roll was not painted");
            return;
        }
        floors.Record({wall / kFramesPerRoll, cpu / kFramesPerRoll});
    }
    state.counters["floors"] = floors.MedianWallFloors();
    state.counters["floors_cpu"] = floors.MedianCpuFloors();
    state.counters["fps"] = 1.0 / floors.MedianWallPerItem();
    state.counters["floor_us"] = floors.MedianWallFloor() * 1e6;
}

// Delay 30: the share of one core the process uses over the roll's wall time.
void BM_WindowRollDelay30(benchmark::State& state) {
    RollingWindow window(QSize(829, 412), 30);
    double wall = 0.0;
    double cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        window.Rewind();
        state.ResumeTiming();
        const double cpuStart = ProcessCpuSeconds();
        const auto start = Clock::now();
        window.Roll();
        wall += Seconds(Clock::now() - start);
        cpu += ProcessCpuSeconds() - cpuStart;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    ReportFloors(state, window.size(),
                 wall / (static_cast<double>(state.iterations()) * kFramesPerRoll));
}

}  // namespace

BENCHMARK(BM_WindowRollDelay0)
    ->ArgNames({"w", "h", "explained"})
    ->Args({829, 412, 0})
    ->Args({3840, 2160, 0})
    ->Args({829, 412, 1})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_WindowRollDelay30)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace korvanto::bench
