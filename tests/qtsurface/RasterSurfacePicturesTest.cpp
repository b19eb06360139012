// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "qtsurface/RasterSurface.h"
#include "support/DecidedShape.h"

namespace korvanto {
namespace {

using testing::DecidedRaster;

// The pictures of whole rolls, kept as hashes: a change to how anything is rasterised, however
// small, shows here. The labels come from the installed fonts (Debian 12's fonts-noto-cjk and
// fonts-ipafont), so another set of fonts gives other hashes.

// The four phases of a roll: the tip about O up to its end, the tip about A up to the start of
// the rolling, the rolling on the arc, the tip about B; each frame of a phase goes into its hash.
constexpr int kPhases = 4;
constexpr int kRollEndStep = 270;

struct Golden {
    int preset;  // the option button, 0 to 3
    double ratio;
    std::array<std::uint64_t, kPhases> phases;

    friend void PrintTo(const Golden& g, std::ostream* os) {
        *os << "preset " << g.preset << " at ratio " << g.ratio;
    }
};

// Recorded from the surface before boxes, single pixels and labels went through the coverage
// rasteriser, at 829 x 412 with all four trail boxes ticked.
// clang-format off
constexpr Golden kGolden[] = {
    {0, 1.0, {0x831aeb9d0e59170aULL, 0x938039a7077959acULL, 0x23e3ea43bc011c3eULL, 0xf1a53e46de4e4f61ULL}},
    {0, 1.5, {0x91d86923206bf75bULL, 0xa02cd57d4c53feb2ULL, 0xa661dbbd7a55bfc7ULL, 0x98a5abbf448ae2feULL}},
    {0, 2.0, {0x0d4a68ce245ee749ULL, 0xd85fcc87dc7fa20bULL, 0x97ace740018e7a40ULL, 0xf0f197c454735712ULL}},
    {1, 1.0, {0xaf88fb9f05e2d168ULL, 0x6663f3505a539fe6ULL, 0xba0fb8cb396f28f5ULL, 0x3cd24c9672a3fd53ULL}},
    {1, 1.5, {0xd6602dacc3408083ULL, 0x3954c6b48dda9e6eULL, 0x92781dbea9cd60bfULL, 0xffe774ee0f63c33fULL}},
    {1, 2.0, {0x3626183df6205423ULL, 0x62253e056502fad4ULL, 0xfba5167668532f70ULL, 0x4912566a5e3ee846ULL}},
    {2, 1.0, {0xb4d8348bfd1d8071ULL, 0x74142677677671f9ULL, 0xaf098eec6e850382ULL, 0x9cb4318094080cb0ULL}},
    {2, 1.5, {0xe89c19cf0d4eb614ULL, 0x47a7ce411bb7eb7dULL, 0x8dce960827365f8eULL, 0x12cd4e3b407a5108ULL}},
    {2, 2.0, {0xb99aecab5638776cULL, 0x799b3b248984ce53ULL, 0xf7247435f8dcd657ULL, 0x5bb6830c256a3c1fULL}},
    {3, 1.0, {0x8559c508d78f921cULL, 0xda206dc910b821cdULL, 0x8c5151abd3f108a7ULL, 0x452799e22b585f10ULL}},
    {3, 1.5, {0x7278a34af13213e4ULL, 0xa20da8cc9d8192b8ULL, 0x43c4138cb426ce32ULL, 0x1b29ff4c46025590ULL}},
    {3, 2.0, {0xe5102ee980020bdeULL, 0xcc212b10d952301eULL, 0xdef0e079650840ffULL, 0xb0e7ad96b4c417d0ULL}},
};
// clang-format on

std::uint64_t Mix(std::uint64_t hash, std::uint32_t word) {
    return (hash ^ word) * 0x100000001b3ULL;
}

std::uint64_t Mix(std::uint64_t hash, const QImage& picture) {
    hash = Mix(hash, static_cast<std::uint32_t>(picture.width()));
    hash = Mix(hash, static_cast<std::uint32_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            hash = Mix(hash, row[x] & 0xffffffu);
        }
    }
    return hash;
}

std::array<std::uint64_t, kPhases> PhaseHashes(int preset, double ratio) {
    DecidedRaster lesson({829, 412}, ratio, RasterSurface::Redraw::Changes, preset, true);
    const int bounds[kPhases] = {static_cast<int>(lesson.state().startAngle),
                                 static_cast<int>(lesson.state().rollStartStep), kRollEndStep, 360};
    std::array<std::uint64_t, kPhases> hashes{};
    int phase = 0;
    hashes[0] = 0xcbf29ce484222325ULL;
    for (int step = 0; step <= 360; ++step) {
        while (step > bounds[phase]) {
            hashes[++phase] = 0xcbf29ce484222325ULL;
        }
        lesson.RenderStep(step);
        hashes[phase] = Mix(hashes[phase], lesson.surface.visiblePicture());
    }
    return hashes;
}

std::string Row(int preset, double ratio, const std::array<std::uint64_t, kPhases>& hashes) {
    char line[160];
    std::snprintf(
        line, sizeof line,
        "    {%d, %.1f, {0x%016llxULL, 0x%016llxULL, 0x%016llxULL, 0x%016llxULL}},", preset, ratio,
        static_cast<unsigned long long>(hashes[0]), static_cast<unsigned long long>(hashes[1]),
        static_cast<unsigned long long>(hashes[2]), static_cast<unsigned long long>(hashes[3]));
    return line;
}

class RasterSurfacePicturesTest : public ::testing::TestWithParam<Golden> {};

TEST_P(RasterSurfacePicturesTest, EveryFrameOfARollAsRecorded) {
    const Golden& golden = GetParam();
    const std::array<std::uint64_t, kPhases> hashes = PhaseHashes(golden.preset, golden.ratio);
    EXPECT_EQ(hashes, golden.phases) << "now:\n" << Row(golden.preset, golden.ratio, hashes);
}

INSTANTIATE_TEST_SUITE_P(Rolls, RasterSurfacePicturesTest, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                             const int percent = static_cast<int>(info.param.ratio * 100);
                             return "Preset" + std::to_string(info.param.preset) + "_Ratio" +
                                    std::to_string(percent);
                         });

}  // namespace
}  // namespace korvanto
