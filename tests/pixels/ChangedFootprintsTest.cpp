// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "pixels/ChangedFootprints.h"

namespace korvanto {
namespace {

// Call number n: a short line whose footprint is 10 pixels wide at x = 10 n, so that a
// footprint names its call.
DrawCall Call(int n) {
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.p1 = {10.0 * n, 0};
    call.p2 = {10.0 * n + 5, 0};
    // Call 2 covers x from 20 up to, but not including, 30, so calls with different numbers never
    // overlap.
    call.footprint = {10 * n, 0, 10 * n + 10, 10};
    return call;
}

// Keeps the position and footprint of Call(n), so that only the colour can tell the two apart.
DrawCall Recoloured(int n) {
    DrawCall call = Call(n);
    call.color = Color{255, 0, 0};
    return call;
}

// Two labels with the same number share a footprint and differ in their text alone.
DrawCall Label(int n, const std::string& text) {
    DrawCall call = Call(n);
    call.kind = DrawCall::Kind::Text;
    call.text = text;
    return call;
}

struct DiffCase {
    std::string name;
    std::vector<DrawCall> shown;
    std::vector<DrawCall> wanted;
    // Numbers, not positions in the lists: in OneMoved, call 2 goes and call 3 comes, so both
    // areas are redrawn.
    std::set<int> changed;  // the calls whose footprints must be redrawn

    friend void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.name; }
};

class ChangedFootprintsTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(ChangedFootprintsTest, GivesTheFootprintsOfTheCallsNotShared) {
    const DiffCase& c = GetParam();
    // A set, because the order and number of the returned footprints do not matter. A recoloured
    // call may report the same area for its old and its new form.
    std::set<int> changed;
    for (const PixelRect& footprint : ChangedFootprints(c.shown, c.wanted)) {
        // Turns a footprint back into its call's number: a left edge of 30 means call 3.
        changed.insert(footprint.left / 10);
    }
    EXPECT_EQ(changed, c.changed);
}

// The expected sets follow from the longest run of calls that both lists share in the same order.
// In Swapped, calls 2 and 3 keep their order and only 1 is redrawn; in FrameAdvanced, 0, 1 and 5
// are kept, so the old 2 and 6 and the new 3 and 7 change.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ChangedFootprintsTest,
    ::testing::Values(
        DiffCase{"SameCalls", {Call(1), Call(2), Call(3)}, {Call(1), Call(2), Call(3)}, {}},
        DiffCase{"NothingShownYet", {}, {Call(1), Call(2)}, {1, 2}},
        DiffCase{"AllCleared", {Call(1), Call(2)}, {}, {1, 2}},
        DiffCase{"EndDropped", {Call(1), Call(2), Call(3)}, {Call(1)}, {2, 3}},
        DiffCase{"OneAdded", {Call(1), Call(3)}, {Call(1), Call(2), Call(3)}, {2}},
        DiffCase{"OneRemoved", {Call(1), Call(2), Call(3)}, {Call(1), Call(3)}, {2}},
        DiffCase{"OneMoved", {Call(1), Call(2), Call(4)}, {Call(1), Call(3), Call(4)}, {2, 3}},
        DiffCase{"Recoloured", {Call(1), Call(2)}, {Call(1), Recoloured(2)}, {2}},
        DiffCase{"OtherText", {Label(1, "A")}, {Label(1, "B")}, {1}},
        // Drawn in another order, overlapping calls blend differently.
        DiffCase{"Swapped", {Call(1), Call(2), Call(3)}, {Call(2), Call(1), Call(3)}, {1}},
        // Anti-aliased edges darken with every repeat.
        DiffCase{"RepeatDropped", {Call(1), Call(1), Call(2)}, {Call(1), Call(2)}, {1}},
        DiffCase{"RepeatAdded", {Call(1), Call(2)}, {Call(1), Call(2), Call(2)}, {2}},
        DiffCase{"FrameAdvanced",
                 {Call(0), Call(1), Call(2), Call(5), Call(6)},
                 {Call(0), Call(1), Call(3), Call(5), Call(7)},
                 {2, 3, 6, 7}}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvanto
