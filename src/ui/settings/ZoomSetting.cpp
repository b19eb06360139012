// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/ZoomSetting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "form/Zoom.h"

namespace korvanto::zoom {

namespace {

constexpr std::string_view kSection = "presentation";
constexpr std::string_view kKey = "zoom";
// "1.25" and its like; a longer text is no step.
constexpr qsizetype kMaxLength = 8;

}  // namespace

double Stored(const SettingsFile& settings) {
    const std::optional<QByteArray> text = settings.value(kSection, kKey);
    if (!text || text->isEmpty() || text->size() > kMaxLength ||
        !std::all_of(text->begin(), text->end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) {
        return 1.0;
    }
    // from_chars reads a point whatever the locale, and no "nan" or "inf" gets past the digits.
    double zoom = 0.0;
    const auto [end, error] = std::from_chars(text->constData(), text->constEnd(), zoom);
    if (error != std::errc() || end != text->constEnd()) {
        return 1.0;
    }
    const bool isStep = std::any_of(std::begin(kSteps), std::end(kSteps),
                                    [zoom](double step) { return std::abs(step - zoom) < 1e-9; });
    return isStep ? zoom : 1.0;
}

void Store(const SettingsFile& settings, double zoom) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), Clamped(zoom));
    if (error == std::errc()) {
        settings.setValue(
            kSection, kKey,
            std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    }
}

}  // namespace korvanto::zoom
