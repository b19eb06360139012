// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace korvanto::testing {

// A case's description as a test name: letters and digits kept, a sign before a number spelt
// out, every run of anything else one underscore. So `ctest -N` lists the same names on every run
// and `ctest -R` can pick a case.
inline std::string CaseName(std::string_view description) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < description.size(); ++i) {
        const char ch = description[i];
        const bool signOfNumber = ch == '-' && (name.empty() || gap) &&
                                  i + 1 < description.size() &&
                                  std::isdigit(static_cast<unsigned char>(description[i + 1])) != 0;
        if (signOfNumber) {
            if (!name.empty()) {
                name += '_';
            }
            name += "minus";
            gap = true;
        } else if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P: names each case by its `name` field.
struct ByCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace korvanto::testing
