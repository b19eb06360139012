// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pixels/DeferredSurface.h"

namespace korvanto {
namespace {

// Runs short sequences of drawing calls against a surface whose pixel operations only append text
// to a log, then compares that log and the damaged rectangles with what a table expects. The
// parameterised cases start from the same two-dot frame, already brought up to date, so the log
// holds just the work caused by the case's own calls. Rectangles enter the log as
// left,top,right,bottom, and both log and damage are compared in order. Two further tests cover a
// surface that is still blank and one that has no pixels.
std::string Name(const PixelRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Holds no pixels: it writes down the pixel work it is asked for. A world unit is a pixel, y
// down, so that a dot at x with pen width 5 has the footprint x - 5 to x + 5.
class FakePictures final : public DeferredSurface {
  public:
    explicit FakePictures(int size = 100) {
        // The log is constructed before this body runs, so an override reached from these calls
        // could already write to it.
        SetPixels(size, size, 1.0);
        SetScale(0, 0, size, size);
    }
    void Repaint() override {}

    std::vector<std::string> work;
    int measured = 0;

  private:
    static std::string Of(Picture picture) {
        return picture == Picture::Visible ? "visible" : "persistent";
    }
    void Fill(Picture picture, Color) override { work.push_back("fill " + Of(picture)); }
    void RestoreFromLayer(const PixelRect& rect) override {
        work.push_back("restore " + Name(rect));
    }
    void DrawOn(Picture picture, const DrawCall& call, const PixelRect& clip) override {
        // A dot is told apart by its x alone and no colour is logged, so two dots in one case need
        // different x values.
        const std::string what = call.kind == DrawCall::Kind::Box
                                     ? "box"
                                     : "dot " + std::to_string(static_cast<int>(call.p1.x));
        work.push_back("draw " + Of(picture) + " " + what + " in " + Name(clip));
    }
    void EndDrawing() override { work.push_back("end"); }
    PixelView Pixels(Picture) override { return {}; }
    LabelMask MaskOf(const DrawCall&) override { return {}; }
    TextMeasurement MeasureText(const std::string&) override {
        // Counted apart from the log, so that the test without pixels can tell that text was not
        // even measured.
        ++measured;
        return {};
    }
};

struct StepCase {
    std::string name;
    // After a frame of dots at x = 20 and 60 (y = 20), brought up to date.
    std::function<void(FakePictures&)> next;
    std::vector<std::string> work;  // by the time the surface is brought up to date again
    std::vector<PixelRect> damage;

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

void Frame(FakePictures& s, std::initializer_list<float> xs) {
    s.Clear();
    for (float x : xs) {
        s.DrawDot(x, 20, kBlack);
    }
}

class DeferredSurfaceTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(DeferredSurfaceTest, RestoresAndRedrawsOnlyWhatTheCallsChange) {
    const StepCase& c = GetParam();
    FakePictures surface;
    surface.SetPenWidth(5);
    Frame(surface, {20, 60});
    surface.BringUpToDate();
    // The first frame has left its own log entries and damage; both are dropped so that they do
    // not count as the step's.
    surface.work.clear();
    (void)surface.TakeDeviceDamage();

    c.next(surface);
    surface.BringUpToDate();
    EXPECT_EQ(surface.work, c.work);
    EXPECT_EQ(surface.TakeDeviceDamage(), c.damage);
}

const PixelRect kAll{0, 0, 100, 100};

INSTANTIATE_TEST_SUITE_P(
    Steps, DeferredSurfaceTest,
    ::testing::Values(
        StepCase{"TheSameFrameAgainPaintsNothing",
                 [](FakePictures& s) {
                     Frame(s, {20, 60});
                 },
                 {},
                 {}},
        StepCase{"AMovedDotRestoresWhereItWasAndIsAndDrawsOnlyThere",
                 [](FakePictures& s) {
                     // The old footprint, 55 to 65, and the new one, 65 to 75, share an edge and
                     // become one rectangle. The dot at 20 ends at 25 and is left alone.
                     Frame(s, {20, 70});
                 },
                 {"restore 55,15,75,25", "draw visible dot 70 in 55,15,75,25", "end"},
                 {{55, 15, 75, 25}}},
        StepCase{"AnAddedDotRedrawsTheDotsItMeetsInTheirOrder",
                 [](FakePictures& s) {
                     // Only 57 to 67 changes, but the dot at 60 reaches 65, so it is painted again
                     // within that clip before the dot at 62 goes over it.
                     Frame(s, {20, 60, 62});
                 },
                 {"restore 57,15,67,25", "draw visible dot 60 in 57,15,67,25",
                  "draw visible dot 62 in 57,15,67,25", "end"},
                 {{57, 15, 67, 25}}},
        StepCase{"ChangesOverHalfThePictureRedrawItWhole",
                 [](FakePictures& s) {
                     s.Clear();
                     // The box covers 80 x 80 = 6400 of the 10000 pixels, so restore and clip grow
                     // to the whole picture.
                     s.FillBox(0, 0, 80, 80, kBlack);
                 },
                 {"restore 0,0,100,100", "draw visible box in 0,0,100,100", "end"},
                 {kAll}},
        StepCase{"APersistentDrawingDrawsAtOnceUntilTheNextClear",
                 [](FakePictures& s) {
                     s.SetPersistent(true);
                     s.DrawDot(40, 20, kBlack);
                     s.SetPersistent(false);
                     // No Clear has come since the persistent dot, so this one is drawn directly
                     // too, but on the visible picture alone.
                     s.DrawDot(80, 20, kBlack);
                 },
                 {"draw visible dot 40 in 0,0,100,100", "draw persistent dot 40 in 0,0,100,100",
                  "end", "draw visible dot 80 in 0,0,100,100", "end"},
                 {{35, 15, 45, 25}, {75, 15, 85, 25}}},
        StepCase{
            "AClearAfterAPersistentDrawingRestoresTheWholeLayer",
            [](FakePictures& s) {
                s.SetPersistent(true);
                s.DrawDot(40, 20, kBlack);
                s.SetPersistent(false);
                // The persistent dot has changed the layer, so the whole of it is restored and the
                // dots at 20 and 60 are drawn again although they were shown before. Their
                // rectangles vanish in the whole-picture damage.
                Frame(s, {20, 60});
            },
            {"draw visible dot 40 in 0,0,100,100", "draw persistent dot 40 in 0,0,100,100", "end",
             "restore 0,0,100,100", "restore 15,15,25,25", "restore 55,15,65,25",
             "draw visible dot 20 in 15,15,25,25", "draw visible dot 60 in 55,15,65,25", "end"},
            {kAll}},
        StepCase{"AClearInThePersistentModeWipesBothPictures",
                 [](FakePictures& s) {
                     s.SetPersistent(true);
                     s.Clear();
                     s.DrawDot(40, 20, kBlack);
                 },
                 {"fill persistent", "fill visible", "draw visible dot 40 in 0,0,100,100",
                  "draw persistent dot 40 in 0,0,100,100", "end"},
                 {kAll}},
        StepCase{"ABackgroundWipesBothAndForgetsTheCallsShown",
                 [](FakePictures& s) {
                     s.SetBackground(kWhite);
                     // The dot at 20 was on show before, yet it is painted again because the
                     // background wiped it. The place of the dot at 60 needs no restore after the
                     // fill.
                     Frame(s, {20});
                 },
                 {"fill persistent", "fill visible", "restore 15,15,25,25",
                  "draw visible dot 20 in 15,15,25,25", "end"},
                 {kAll}},
        StepCase{"AWipeOfABlankPictureFillsNothing",
                 [](FakePictures& s) {
                     s.SetBackground(kWhite);
                     s.SetPersistent(true);
                     s.Clear();
                     s.SetPersistent(false);
                     // Only the first background paints; from then on both pictures are blank in
                     // white, and neither the Clear nor this repeat fills them again.
                     s.SetBackground(kWhite);
                 },
                 {"fill persistent", "fill visible"},
                 {kAll}}),
    [](const auto& info) { return info.param.name; });

TEST(DeferredSurfaceBlankTest, AWipeOfABlankPictureInItsColourIsNoDamage) {
    FakePictures surface;
    // A new surface counts as damaged all over. Taking the damage also empties it, which the next
    // damage check depends on.
    EXPECT_EQ(surface.TakeDeviceDamage(), std::vector<PixelRect>{kAll});
    surface.SetBackground(kWhite);
    surface.SetPersistent(true);
    surface.Clear();
    surface.SetPersistent(false);
    surface.BringUpToDate();
    EXPECT_EQ(surface.TakeDeviceDamage(), std::vector<PixelRect>{});

    surface.SetBackground(kBlack);
    // The log was not cleared in between, so this also shows that the white wipes above filled
    // nothing.
    EXPECT_EQ(surface.work, (std::vector<std::string>{"fill persistent", "fill visible"}));
    EXPECT_EQ(surface.TakeDeviceDamage(), std::vector<PixelRect>{kAll});
}

TEST(DeferredSurfaceEmptyTest, APictureWithoutPixelsDrawsAndMeasuresNothing) {
    FakePictures surface(0);
    surface.SetScale(0, 0, 100, 100);  // a world the picture could show, were it there
    surface.SetPersistent(true);
    surface.DrawDot(0, 0, kBlack);
    surface.PrintText("A");
    surface.SetPersistent(false);
    surface.DrawDot(0, 0, kBlack);
    surface.BringUpToDate();
    EXPECT_EQ(surface.work, std::vector<std::string>{});
    EXPECT_EQ(surface.measured, 0);
}

}  // namespace
}  // namespace korvanto
