// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up benchmark: starts the program and a floor program (a plain Qt window with the same
// controls) as whole processes, times each from the spawn to its first flushed paint and reads
// its resident memory once it has been idle for a while. Runs alternate between the two so
// that a change in the machine's load touches both; medians after a warm-up are printed with
// their ratio to the floor, on all cores and pinned to two.
//
// The programs report their first paint by writing to a pipe whose descriptor they find in
// KORVANTO_FIRST_PAINT_FD: the driver blocks in poll() on it, so there is no polling interval
// and nothing runs beside the programs but the X server.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int runs = 25;
    int warmUps = 1;
    int idleMs = 1000;
    std::string platform = "xcb";
    bool allCores = true;
    bool twoCores = true;
    bool samples = false;
    std::string program = KORVANTO_PROGRAM;
    std::string floor = KORVANTO_FLOOR_PROGRAM;
};

struct Sample {
    double firstPaintMs = 0.0;
    double cpuMs = 0.0;  // on the processor, all threads, until the first paint
    double residentMiB = 0.0;
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kib = 0.0;
            fields >> kib;
            return kib / 1024.0;
        }
    }
    Fail("no VmRSS for process " + std::to_string(pid));
}

// Time on a processor of all the threads of `pid` so far; unlike the wall time, it leaves out
// waiting for a processor on a busy machine.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0.0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0.0;
        if (schedstat >> running) {
            ns += running;
        }
    }
    return ns / 1e6;
}

// Waits for a line on `fd`; false after `timeoutMs` or if the writer went away without one.
bool AwaitLine(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1) {
        return false;
    }
    char buffer[64];
    return ::read(fd, buffer, sizeof buffer) > 0;
}

// Descriptors without FD_CLOEXEC are inherited: that is how a child gets its end of a pipe.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            bool quiet = false) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& a : args) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        Fail("cannot start " + argv[0]);
    }
    return pid;
}

void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// A private X server with no window manager, on a display number it picks itself.
class PrivateX {
  public:
    PrivateX() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            Fail("pipe");
        }
        ::fcntl(fds[1], F_SETFD, 0);  // Xvfb writes its display number there
        pid_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                      "1280x800x24", "-nolisten", "tcp", "-noreset"},
                     {}, true);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            Stop(pid_);
            errno = 0;
            Fail("Xvfb did not start");
        }
        display_ = ":" + number;
    }
    ~PrivateX() { Stop(pid_); }
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = 0;
    std::string display_;
};

Sample RunOnce(const std::string& program, const std::vector<std::string>& env, int idleMs) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        Fail("pipe");
    }
    ::fcntl(fds[1], F_SETFD, 0);  // inherited by the program, and only this end
    std::vector<std::string> childEnv = env;
    childEnv.push_back("KORVANTO_FIRST_PAINT_FD=" + std::to_string(fds[1]));

    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn({program}, childEnv);
    ::close(fds[1]);
    const bool painted = AwaitLine(fds[0], 20000);
    const Clock::time_point painted_at = Clock::now();
    const double cpuMs = painted ? CpuMs(pid) : 0.0;
    ::close(fds[0]);
    if (!painted) {
        Stop(pid);
        errno = 0;
        Fail(program + " reported no first paint");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    Sample s;
    s.firstPaintMs = std::chrono::duration<double, std::milli>(painted_at - start).count();
    s.cpuMs = cpuMs;
    s.residentMiB = ResidentMiB(pid);
    Stop(pid);
    return s;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void Measure(const Options& o, const std::vector<std::string>& env, const std::string& cores) {
    std::vector<double> paint[2];
    std::vector<double> cpu[2];
    std::vector<double> resident[2];
    const std::string* programs[2] = {&o.floor, &o.program};
    for (int round = 0; round < o.warmUps + o.runs; ++round) {
        // Alternate which one goes first, so that neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            const Sample s = RunOnce(*programs[which], env, o.idleMs);
            if (o.samples) {
                std::printf("  %s %-8s %8.1f ms %8.1f ms cpu %8.2f MiB\n",
                            round < o.warmUps ? "warm-up" : "run    ",
                            which == 0 ? "floor" : "korvanto", s.firstPaintMs, s.cpuMs,
                            s.residentMiB);
            }
            if (round >= o.warmUps) {
                paint[which].push_back(s.firstPaintMs);
                cpu[which].push_back(s.cpuMs);
                resident[which].push_back(s.residentMiB);
            }
        }
    }
    const double floorPaint = Median(paint[0]);
    const double floorFastest = *std::min_element(paint[0].begin(), paint[0].end());
    const double floorCpu = Median(cpu[0]);
    const double floorResident = Median(resident[0]);
    const double paintMs = Median(paint[1]);
    const double fastest = *std::min_element(paint[1].begin(), paint[1].end());
    const double cpuMs = Median(cpu[1]);
    const double residentMiB = Median(resident[1]);
    std::printf("\n%s, %s, median of %d after %d warm-up, memory %d ms after the first paint\n",
                cores.c_str(), o.platform.c_str(), o.runs, o.warmUps, o.idleMs);
    std::printf("  %-10s %16s %16s %16s %16s\n", "", "first paint ms", "resident MiB",
                "(fastest ms)", "(cpu ms)");
    const auto row = [](const char* name, double a, double b, double c, double d) {
        std::printf("  %-10s %16.1f %16.2f %16.1f %16.1f\n", name, a, b, c, d);
    };
    row("floor", floorPaint, floorResident, floorFastest, floorCpu);
    row("korvanto", paintMs, residentMiB, fastest, cpuMs);
    std::printf("  %-10s %16.2f %16.2f %16.2f %16.2f\n", "ratio", paintMs / floorPaint,
                residentMiB / floorResident, fastest / floorFastest, cpuMs / floorCpu);
    std::fflush(stdout);
}

void Pin(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus) {
        CPU_SET(cpu, &set);
    }
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        Fail("sched_setaffinity");
    }
}

int CoreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return CPU_COUNT(&set);
}

void Usage() {
    std::puts(
        "usage: korvanto_startup_bench [--runs N] [--warm-ups N] [--idle-ms N]\n"
        "                              [--platform xcb|offscreen] [--only-all-cores | "
        "--only-two-cores]\n"
        "                              [--program PATH] [--floor PATH] [--samples]");
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--runs") {
            o.runs = std::max(1, std::stoi(value()));
        } else if (arg == "--warm-ups") {
            o.warmUps = std::max(0, std::stoi(value()));
        } else if (arg == "--idle-ms") {
            o.idleMs = std::max(0, std::stoi(value()));
        } else if (arg == "--platform") {
            o.platform = value();
        } else if (arg == "--samples") {
            o.samples = true;
        } else if (arg == "--only-all-cores") {
            o.twoCores = false;
        } else if (arg == "--only-two-cores") {
            o.allCores = false;
        } else if (arg == "--program") {
            o.program = value();
        } else if (arg == "--floor") {
            o.floor = value();
        } else {
            Usage();
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<Options> parsed = Parse(argc, argv);
        if (!parsed) {
            return 2;
        }
        const Options& o = *parsed;
        // Both programs must measure the same thing whatever the caller's session holds.
        ::unsetenv("QT_SCALE_FACTOR");
        ::unsetenv("QT_SCREEN_SCALE_FACTORS");
        ::unsetenv("QT_FONT_DPI");
        // Offscreen, on a screen that holds the window at 100%.
        std::vector<std::string> env{
            "QT_QPA_PLATFORM=" + o.platform +
            (o.platform == "offscreen" ? ":configfile=" KORVANTO_OFFSCREEN_SCREEN : "")};
        // Qt warns on every start without a runtime directory; give both programs one.
        std::string runtimeDir;
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            char pattern[] = "/tmp/korvanto-startup-XXXXXX";
            if (::mkdtemp(pattern) == nullptr) {
                Fail("mkdtemp");
            }
            runtimeDir = pattern;
            env.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
        }

        const auto runOn = [&](const std::string& cores) {
            // The X server starts under the same affinity as the programs: on a two-core
            // machine it would share those cores with them.
            if (o.platform == "xcb") {
                const PrivateX x;
                std::vector<std::string> xenv = env;
                xenv.push_back("DISPLAY=" + x.display());
                Measure(o, xenv, cores + ", private Xvfb " + x.display());
            } else {
                Measure(o, env, cores);
            }
        };
        if (o.allCores) {
            runOn(std::to_string(CoreCount()) + " cores");
        }
        if (o.twoCores) {
            Pin({0, 1});
            runOn("2 cores (0, 1)");
        }
        if (!runtimeDir.empty()) {
            ::rmdir(runtimeDir.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvanto_startup_bench: %s\n", e.what());
        return 1;
    }
}
