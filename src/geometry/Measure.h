// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "geometry/PiMultiple.h"

namespace korvanto {

// A length or an area: always its decimal value, and its exact multiple of π where it has one.
struct Measure {
    double decimal = 0.0;
    std::optional<PiMultiple> exact;

    static Measure Exactly(PiMultiple m) { return Measure{m.value(), m}; }
    static Measure About(double value) { return Measure{value, std::nullopt}; }

    // Exact only when both are.
    friend Measure operator+(const Measure& p, const Measure& q) {
        Measure sum{p.decimal + q.decimal, std::nullopt};
        if (p.exact && q.exact) {
            sum.exact = *p.exact + *q.exact;
        }
        return sum;
    }
};

}  // namespace korvanto
