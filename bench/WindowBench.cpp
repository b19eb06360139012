// Whole rolls through the real window on the offscreen platform: frames per second at delay 0,
// and the processor time a roll at delay 30 takes while it mostly waits.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <chrono>

#include "FloorRatio.h"
#include "ui/CheckButton.h"
#include "ui/Form1.h"
#include "ui/OptionButton.h"

namespace korvanto::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerRoll = 360;  // steps 1 to 360 after a stop at 0

// Counts the paint events the window receives: each is a frame reaching its backing store.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// The window with the 60-degree preset decided, all four trail boxes ticked, the given delay.
class RollingWindow {
  public:
    RollingWindow(QSize size, int delay) {
        form_.resize(size);
        form_.show();
        (void)QTest::qWaitForWindowExposed(&form_);
        const FormControls& c = form_.controls();
        c.option1[3]->click();  // 中心角60°
        c.command1->click();
        for (CheckButton* box : c.check1) {
            box->setChecked(true);
        }
        c.hScroll2->setValue(delay);
        QCoreApplication::processEvents();
        form_.installEventFilter(&counter_);
    }

    QSize size() const { return form_.size(); }

    // Back to step 0, where a roll starts.
    void Rewind() {
        form_.controls().hScroll1->setValue(0);
        QCoreApplication::processEvents();
    }

    // 最後まで転がす; returns the frames painted during the roll.
    int Roll() {
        const int before = counter_.paints;
        form_.controls().command2->click();
        return counter_.paints - before;
    }

  private:
    Form1 form_;
    PaintCounter counter_;
};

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
