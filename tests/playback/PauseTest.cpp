// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "playback/Pause.h"
#include "support/CaseName.h"
#include "support/FakeEventPump.h"

namespace korvanto {
namespace {

// Keeps every counter reading, to see where the wait ended.
class ReadingPump : public testing::FakeEventPump {
  public:
    std::vector<std::uint32_t> readings;
    // Reading does not move the counter, so the readings differ only by what the event rounds add.
    std::uint32_t tickCount() override {
        readings.push_back(now);
        return now;
    }
};

TEST(PauseTest, ZeroOrLessReturnsAtOnceWithoutEvents) {
    // The last value is the smallest 32-bit integer, written as a difference because 2147483648
    // does not fit an int. Taken as unsigned, the negative values would turn into waits of weeks.
    for (const std::int32_t ms : {0, -5, -2147483647 - 1}) {
        ReadingPump pump;
        Pause(pump, ms);
        EXPECT_EQ(pump.rounds, 0) << ms;
        EXPECT_EQ(pump.now, 0u) << ms;
    }
}

struct WaitCase {
    const char* name;
    std::uint32_t start;
    std::int32_t ms;
    std::uint32_t tick;  // how far the counter moves per event round
};

class PauseWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(PauseWaitTest, EndsAtTheFirstReadingAtLeastTheDelayAfterTheStart) {
    const WaitCase& c = GetParam();
    ReadingPump pump;
    pump.now = c.start;
    pump.step = c.tick;
    Pause(pump, c.ms);
    ASSERT_GE(pump.rounds, 1) << c.name;
    const std::uint32_t t0 = pump.readings.front();
    ASSERT_GE(pump.readings.size(), 2u);
    // The readings between the first and the last must still be short of the delay, otherwise
    // Pause went on too long.
    for (std::size_t i = 1; i + 1 < pump.readings.size(); ++i) {
        EXPECT_LT(pump.readings[i] - t0, static_cast<std::uint32_t>(c.ms)) << c.name;
    }
    // Unsigned subtraction stays right across the wrap: from 0xFFFFFFFB in steps of 7 the counter
    // reads 2, 9 and 16, which is 7, 14 and 21 ms after the start.
    const std::uint32_t last = pump.readings.back() - t0;
    EXPECT_GE(last, static_cast<std::uint32_t>(c.ms)) << c.name;
    // The overshoot is less than one tick: 21 is below 15 + 7.
    EXPECT_LT(last, static_cast<std::uint32_t>(c.ms) + c.tick) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Waits, PauseWaitTest,
                         ::testing::Values(WaitCase{"15 ms, fine counter", 1000, 15, 1},
                                           WaitCase{"15 ms, coarse counter", 1000, 15, 16},
                                           WaitCase{"across the wrap", 0xFFFFFFFFu - 4u, 15, 1},
                                           WaitCase{"across the wrap, coarse", 0xFFFFFFFFu - 4u, 15,
                                                    7},
                                           WaitCase{"one millisecond", 7, 1, 1}),
                         testing::ByCaseName());

TEST(PauseTest, OffersThePumpTheRestOfTheWaitInsteadOfSpinning) {
    ReadingPump pump;
    pump.now = 0xFFFFFFFFu - 4u;  // wraps 5 ms into the wait
    pump.sleeps = true;
    Pause(pump, 15);
    EXPECT_EQ(pump.now, 10u) << "lasts exactly the requested time across the wrap";
    // A loop that advanced 1 ms per round would need 15 rounds.
    EXPECT_LE(pump.rounds, 2);
}

TEST(PauseTest, StopsEarlyOnceAStopIsRequested) {
    testing::FakeEventPump pump;
    bool stop = false;
    // Only round 3 sets the flag; a fourth round would clear it again, so Pause has to look at it
    // after each round.
    pump.onEvents = [&] { stop = pump.rounds == 3; };
    Pause(pump, 1000, [&] { return stop; });
    EXPECT_EQ(pump.rounds, 3);
}

}  // namespace
}  // namespace korvanto
