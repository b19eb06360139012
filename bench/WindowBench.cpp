// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole rolls through the real window on the offscreen platform: frames per second at delay 0,
// and the processor time a roll at delay 30 takes while it mostly waits.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "FloorRatio.h"
#include "RollingWindow.h"

namespace korvanto::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Delay 0: as fast as frames can be rendered and presented, every one of them painted.
void BM_WindowRollDelay0(benchmark::State& state) {
    RollingWindow window(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
                         0);
    double rolling = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        window.Rewind();
        const auto start = Clock::now();
        const int painted = window.Roll();
        const double seconds = Seconds(Clock::now() - start);
        state.SetIterationTime(seconds);
        rolling += seconds;
        if (painted < kFramesPerRoll) {
            state.SkipWithError("a frame of the roll was not painted");
            return;
        }
        frames += kFramesPerRoll;
    }
    state.counters["fps"] = static_cast<double>(frames) / rolling;
    ReportFloors(state, window.size(), rolling / static_cast<double>(frames));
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
    ->ArgNames({"w", "h"})
    ->Args({829, 412})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_WindowRollDelay30)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace korvanto::bench
