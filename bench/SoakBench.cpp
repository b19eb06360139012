// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many whole rolls through the real window at delay 0 with all trails: memory must not grow
// from one roll to the next, and every roll must present every one of its frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <numeric>

#include "RollingWindow.h"

namespace korvanto::bench {

namespace {

double ResidentMiB() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

bool PresentedEveryStep(const RollingWindow& window, int painted) {
    std::vector<int> expected(kFramesPerRoll);
    std::iota(expected.begin(), expected.end(), 1);
    return painted >= kFramesPerRoll && window.stepsShown() == expected;
}

void BM_SoakRolls(benchmark::State& state) {
    const auto rolls = static_cast<int>(state.range(0));
    RollingWindow window(QSize(829, 412), 0);
    double afterFirst = 0.0;
    double afterLast = 0.0;
    for (auto _ : state) {
        for (int roll = 0; roll < rolls; ++roll) {
            window.Rewind();
            if (!PresentedEveryStep(window, window.Roll())) {
                state.SkipWithError("a roll did not present each of its frames 1 to 360");
                return;
            }
            if (roll == 0) {
                afterFirst = ResidentMiB();
            }
        }
        afterLast = ResidentMiB();
    }
    state.counters["rss_first_MiB"] = afterFirst;
    state.counters["rss_last_MiB"] = afterLast;
    state.counters["rss_growth_MiB"] = afterLast - afterFirst;
    if (afterLast - afterFirst > 1.0) {
        state.SkipWithError("resident memory grew by more than 1 MiB over the rolls");
    }
}

}  // namespace

// Only on request (--benchmark_filter=Soak): a thousand rolls take a few minutes.
BENCHMARK(BM_SoakRolls)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace korvanto::bench
