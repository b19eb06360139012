// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <numbers>
#include <numeric>

namespace korvanto {

// numerator/denominator × π, kept in lowest terms with a positive denominator, so that equal
// multiples compare equal and read as a school answer does (8π/3, not 16π/6).
class PiMultiple {
  public:
    constexpr PiMultiple() = default;

    static constexpr PiMultiple Of(long long numerator, long long denominator) {
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        const long long divisor = std::gcd(numerator, denominator);
        return divisor == 0 ? PiMultiple() : PiMultiple(numerator / divisor, denominator / divisor);
    }

    constexpr long long numerator() const { return numerator_; }
    constexpr long long denominator() const { return denominator_; }
    double value() const {
        return static_cast<double>(numerator_) * std::numbers::pi /
               static_cast<double>(denominator_);
    }

    friend constexpr PiMultiple operator+(PiMultiple p, PiMultiple q) {
        return Of(p.numerator_ * q.denominator_ + q.numerator_ * p.denominator_,
                  p.denominator_ * q.denominator_);
    }
    friend constexpr PiMultiple operator*(PiMultiple p, long long factor) {
        return Of(p.numerator_ * factor, p.denominator_);
    }
    friend constexpr bool operator==(PiMultiple, PiMultiple) = default;

  private:
    constexpr PiMultiple(long long numerator, long long denominator)
        : numerator_(numerator), denominator_(denominator) {}

    long long numerator_ = 0;
    long long denominator_ = 1;
};

}  // namespace korvanto
