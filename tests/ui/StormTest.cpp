// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/Storm.h"

namespace korvanto::storm {
namespace {

// The seeds every CI run plays: KORVANTO_STORM_CI_SEEDS, from the one list in
// tests/CMakeLists.txt. Seeds 2 and 3 found the hidden controls that kept the keyboard focus
// after a reset (Form1Test's HiddenFocusTest holds that case for good: a change to the storm
// gives every seed other actions).
constexpr std::uint32_t kCiSeeds[] = {KORVANTO_STORM_CI_SEEDS};

std::vector<std::uint32_t> StormSeeds() {
    if (const long one = EnvNumber("KORVANTO_STORM_SEED", -1); one >= 0) {
        return {static_cast<std::uint32_t>(one)};
    }
    if (const long many = EnvNumber("KORVANTO_STORM_SEEDS", 0); many > 0) {
        std::vector<std::uint32_t> seeds;
        for (long s = 1; s <= many; ++s) {
            seeds.push_back(static_cast<std::uint32_t>(s));
        }
        return seeds;
    }
    return {std::begin(kCiSeeds), std::end(kCiSeeds)};
}

class EventStormTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(EventStormTest, ShowsWhatTheRulesSayWhateverTheLearnerDoes) {
    const int actions = static_cast<int>(EnvNumber("KORVANTO_STORM_ACTIONS", kDefaultActions));
    Storm storm(GetParam(), actions);
    const std::string failure = storm.Run();
    std::printf("%s\n", storm.Summary().c_str());
    EXPECT_EQ(failure, "");
    EXPECT_GT(storm.nestedActions(), 0) << "no action ran inside a wait";
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventStormTest, ::testing::ValuesIn(StormSeeds()),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace korvanto::storm
