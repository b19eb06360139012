// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "form/FormDescription.h"
#include "form/FormLayout.h"

namespace korvanto::zoom {

namespace {

// Zoom factors are stepped, kept as text, limited to the space there is, and turned into picture
// and window sizes. Parse and Format pair these texts with kSteps by index, so the two lists must
// change together and in the same order. A chosen zoom goes through InForce, and the result is
// what the size calculations divide or multiply by; they do not check it, so it must be positive.
constexpr std::array<std::string_view, std::size(kSteps)> kStepTexts{"0.75", "1", "1.25", "1.5",
                                                                     "1.75", "2", "2.5",  "3"};

}  // namespace

double Clamped(double zoom) {
    // std::clamp would let a NaN through; infinities also become 1 here, not the nearer end.
    if (!std::isfinite(zoom)) {
        return kActual;
    }
    return std::clamp(zoom, kSmallest, kLargest);
}

double Larger(double zoom) {
    for (const double step : kSteps) {
        // The tolerance keeps a zoom a rounding error below 1.25 from stepping to 1.25 again; it
        // goes to 1.5.
        if (step > zoom + 1e-9) {
            return step;
        }
    }
    return kLargest;
}

// Relies on kSteps ascending: the last step below `zoom` wins, so 1.3 gives 1.25, and 0.75 stays.
double Smaller(double zoom) {
    double smaller = kSmallest;
    for (const double step : kSteps) {
        if (step < zoom - 1e-9) {
            smaller = step;
        }
    }
    return smaller;
}

std::optional<double> Parse(std::string_view text) {
    for (std::size_t i = 0; i < kStepTexts.size(); ++i) {
        // The match is exact: "1.50" is refused, though "1.5" is a step.
        if (text == kStepTexts[i]) {
            return kSteps[i];
        }
    }
    return std::nullopt;
}

std::string_view Format(double step) {
    for (std::size_t i = 0; i < kStepTexts.size(); ++i) {
        if (kSteps[i] == step) {
            return kStepTexts[i];
        }
    }
    // A value that is no step is written as "1".
    return kStepTexts[1];
}

double InForce(double chosen, double availableWidth, double availableHeight, int minimumWidth,
               int minimumHeight) {
    const double zoom = Clamped(chosen);
    if (availableWidth <= 0 || availableHeight <= 0 || minimumWidth <= 0 || minimumHeight <= 0) {
        return zoom;
    }
    // The tighter direction decides: 1200 by 900 available for a minimum of 800 by 450 gives 1.5
    // and 2, so a chosen 2 becomes 1.5. The result is not clamped again, which lets it fall below
    // 0.75.
    const double fit = std::min(availableWidth / minimumWidth, availableHeight / minimumHeight);
    return std::min(zoom, fit);
}

PictureGeometry PictureFor(int clientWidth, int clientHeight, double screenRatio, double zoom,
                           double leastRatio) {
    // A hair under a whole pixel from the zoom's division is that pixel.
    return PictureOfSize(std::max(0, static_cast<int>(std::floor(clientWidth / zoom + 1e-6))),
                         std::max(0, static_cast<int>(std::floor(clientHeight / zoom + 1e-6))),
                         screenRatio, zoom, leastRatio);
}

PictureGeometry PictureOfSize(int width, int height, double screenRatio, double zoom,
                              double leastRatio) {
    PictureGeometry picture;
    picture.width = width;
    picture.height = height;
    // With a screen ratio of 1, a zoom of 0.75 and a least ratio of 1, the picture is drawn at 1:
    // a width of 800 takes 800 device pixels and is shown at 600.
    picture.ratio = std::max(leastRatio, screenRatio * zoom);
    // Its device pixels, each on one of the screen's where the ratio is the screen's times the
    // zoom; scaled down where the surface keeps a larger ratio.
    picture.shownWidth = std::round(picture.width * picture.ratio) / picture.ratio * zoom;
    picture.shownHeight = std::round(picture.height * picture.ratio) / picture.ratio * zoom;
    return picture;
}

WindowSize WindowSizeFor(double zoom, int availableWidth, int availableHeight) {
    // Each side is limited separately, so the window may lose the classic proportions.
    return {std::min(Zoomed(kInitialClientArea.width, zoom), availableWidth),
            std::min(Zoomed(kInitialClientArea.height, zoom), availableHeight)};
}

}  // namespace korvanto::zoom
