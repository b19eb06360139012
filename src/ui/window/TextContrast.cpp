// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/TextContrast.h"

#include "form/FormDescription.h"
#include "qtsurface/QtPixels.h"

namespace korvanto {

namespace {

Color ToColor(QColor color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

double RelativeLuminance(QColor color) {
    return RelativeLuminance(ToColor(color));
}

double ContrastRatio(QColor a, QColor b) {
    return ContrastRatio(ToColor(a), ToColor(b));
}

QColor ReadableTextOn(QColor back) {
    return ToQColor(ReadableTextOn(ToColor(back)));
}

}  // namespace korvanto
