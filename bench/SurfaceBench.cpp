// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame costs on the raster surface alone, at the design size, at 4K, and at 1920 x 1080 at
// device pixel ratio 2 (a projector's or a tablet's picture of 4K device pixels).
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>

#include "FloorRatio.h"
#include "FrameRig.h"

namespace korvanto::bench {

namespace {

using Clock = std::chrono::steady_clock;

const QSize kDesignSize(829, 412);
const QSize k4kSize(3840, 2160);
constexpr int kHeaviestStep = 300;
constexpr int kLastStep = 360;

QSize SizeOf(const benchmark::State& state) {
    return QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

int RatioOf(const benchmark::State& state) {
    return static_cast<int>(state.range(2));
}

// The floor is a copy of the picture's device pixels.
QSize DeviceSizeOf(const benchmark::State& state) {
    return SizeOf(state) * RatioOf(state);
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// One plain full copy into a picture that already exists: the least a whole-picture clear costs.
void BM_Floor(benchmark::State& state) {
    const QSize size = SizeOf(state);
    PicturePair pictures(size);
    const auto start = Clock::now();
    for (auto _ : state) {
        pictures.Copy();
    }
    const double perCopy = Seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    RecordFloor(size, perCopy);
    ReportFloors(state, size, perCopy);
}

// Clear with the mode off, as every frame starts, and the picture brought up to date, on a
// picture with nothing drawn since the last clear.
void BM_ClearUntouched(benchmark::State& state) {
    const QSize size = SizeOf(state);
    FrameRig rig(size, true);
    rig.surface.Clear();
    rig.Present();
    const auto start = Clock::now();
    for (auto _ : state) {
        rig.surface.Clear();
        rig.Present();
    }
    ReportFloors(state, size,
                 Seconds(Clock::now() - start) / static_cast<double>(state.iterations()));
}

// Each iteration runs `prepare` untimed, then `measure` timed; the floors are of `measure`.
template <typename Prepare, typename Measure>
void TimeAfter(benchmark::State& state, QSize size, Prepare prepare, Measure measure) {
    double total = 0.0;
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        measure();
        const double seconds = Seconds(Clock::now() - start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    ReportFloors(state, size, total / static_cast<double>(state.iterations()));
}

// Clear with the mode off after the heaviest frame, and the picture brought up to date; only
// that is timed.
void BM_ClearAfterHeaviestFrame(benchmark::State& state) {
    const QSize size = SizeOf(state);
    FrameRig rig(size, true);
    TimeAfter(
        state, size, [&] { rig.Render(kHeaviestStep); },
        [&] {
            rig.surface.Clear();
            rig.Present();
        });
}

// The 60-degree preset at step 300 with all four trail boxes, clear plus drawing plus bringing
// the picture up to date, after `previous`; only step 300 is timed.
void HeaviestFrameAfter(benchmark::State& state, int previous) {
    FrameRig rig(SizeOf(state), true, RatioOf(state));
    TimeAfter(
        state, DeviceSizeOf(state), [&] { rig.Render(previous); },
        [&] { rig.Render(kHeaviestStep); });
}

// As in a roll: after step 299.
void BM_HeaviestFrame(benchmark::State& state) {
    HeaviestFrameAfter(state, kHeaviestStep - 1);
}

// After a jump from step 0, with which it shares no call: everything is drawn.
void BM_HeaviestFrameAfterJump(benchmark::State& state) {
    HeaviestFrameAfter(state, 0);
}

// Steps 0 to 360 in order, as a roll renders them; reported per frame.
void AverageFrame(benchmark::State& state, bool allTrails) {
    const QSize size = DeviceSizeOf(state);
    FrameRig rig(SizeOf(state), allTrails, RatioOf(state));
    const auto start = Clock::now();
    for (auto _ : state) {
        for (int step = 0; step <= kLastStep; ++step) {
            rig.Render(step);
        }
    }
    const double frames = static_cast<double>(state.iterations()) * (kLastStep + 1);
    ReportFloors(state, size, Seconds(Clock::now() - start) / frames);
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
}

void BM_AverageFrameAllTrails(benchmark::State& state) {
    AverageFrame(state, true);
}

void BM_AverageFrameNoTrails(benchmark::State& state) {
    AverageFrame(state, false);
}

void BothSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "r"});
    b->Args({kDesignSize.width(), kDesignSize.height(), 1});
    b->Args({k4kSize.width(), k4kSize.height(), 1});
    b->Unit(benchmark::kMicrosecond);
}

// As BothSizes, and 4K's device pixels at ratio 2.
void AllScreens(benchmark::internal::Benchmark* b) {
    BothSizes(b);
    b->Args({k4kSize.width() / 2, k4kSize.height() / 2, 2});
}

}  // namespace

// In this order: every size's floor is known before the benchmarks that divide by it.
BENCHMARK(BM_Floor)->Apply(BothSizes);
BENCHMARK(BM_ClearUntouched)->Apply(BothSizes);
BENCHMARK(BM_ClearAfterHeaviestFrame)->Apply(BothSizes)->UseManualTime();
BENCHMARK(BM_HeaviestFrame)->Apply(AllScreens)->UseManualTime();
BENCHMARK(BM_HeaviestFrameAfterJump)->Apply(AllScreens)->UseManualTime();
BENCHMARK(BM_AverageFrameAllTrails)->Apply(AllScreens);
BENCHMARK(BM_AverageFrameNoTrails)->Apply(AllScreens);

}  // namespace korvanto::bench
