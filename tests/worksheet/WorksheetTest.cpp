// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <variant>

#include "lesson/LessonSession.h"
#include "lesson/LessonStateText.h"
#include "recording/PictureLog.h"
#include "recording/RecordingSurface.h"
#include "recording/SheetSvg.h"
#include "support/CaseName.h"
#include "support/FakeControls.h"
#include "support/FakeEventPump.h"
#include "worksheet/SheetLook.h"
#include "worksheet/Worksheet.h"

namespace korvanto {
namespace {

using testing::ByCaseName;
using testing::FakeControls;
using testing::FakeEventPump;

// Holds the printed sheet of a lesson to its rules: the same drawing whatever the window, the
// radius asked for, a fit on the paper, patterns in place of colours, and labels clear of the
// drawing. A test writes its state as text, which Parsed turns into a LessonState, and hands it
// with Options to MakeWorksheet. The sheet that comes back is a list of strokes, marks and texts,
// which All picks out by kind to be measured in millimetres. For the trail marks of an answer,
// TrailDotsOnScreen plays the same state through a LessonSession and gives the count to reach.
LessonState Parsed(const std::string& text) {
    const LessonStateParse parsed = ParseLessonState(text);
    EXPECT_TRUE(std::holds_alternative<LessonState>(parsed)) << text;
    return std::get<LessonState>(parsed);
}

// The language and the caption stay as WorksheetOptions sets them; a test that needs others
// changes them on the result.
WorksheetOptions Options(SheetVersion version, SheetStyle style = SheetStyle::Colour,
                         Paper paper = Paper::A4Landscape, int radiusMm = kDefaultRadiusMm) {
    WorksheetOptions o;
    o.version = version;
    o.style = style;
    o.paper = paper;
    o.radiusMm = radiusMm;
    return o;
}

// Collects the items of one kind in the sheet's order. They are copies, so the result may outlive
// the sheet it was taken from.
template <typename Item>
std::vector<Item> All(const Sheet& sheet) {
    std::vector<Item> out;
    for (const SheetItem& item : sheet.items) {
        if (const auto* it = std::get_if<Item>(&item)) {
            out.push_back(*it);
        }
    }
    return out;
}

// Compares the whole text, so a legend line such as 点Oの軌跡, which contains the letter, is not taken
// for a label.
bool IsLabel(const SheetText& t) {
    return t.text == "O" || t.text == "A" || t.text == "B";
}

// Tells a trail mark by its size alone, by exact comparison. This holds as long as other marks are
// drawn at neither of the two sizes.
bool IsTrailMark(const SheetMark& m) {
    return m.size == kTrailMarkMm || m.size == kDottedMarkMm;
}

// The trail marks a session on the screen draws at a state: dots in the trails' colours.
int TrailDotsOnScreen(const LessonState& state) {
    RecordingSurface surface;
    PictureLog log(surface);
    FakeControls controls;
    FakeEventPump pump;
    LessonSession session(log, controls, pump);
    session.WindowCreated();
    session.ClientAreaSized(829, 412);
    session.WindowShown();
    session.OpenState(state, controls);
    // The dots are counted on a fresh surface, which holds just what the log replays and not what
    // reached `surface` while the session was starting and opening the state.
    RecordingSurface picture;
    log.Replay(picture);
    int dots = 0;
    for (const SurfaceCall& call : picture.callsOf(SurfaceCall::Op::DrawDot)) {
        // Black dots belong to the figure and not to a trail, so they count 0.
        dots += call.color == kBlack ? 0 : 1;
    }
    return dots;
}

// --- one sheet for one state --------------------------------------------------------------------

TEST(WorksheetTest, TheSheetOfALessonIsTheSameWhateverScreenItWasMadeOn) {
    // The learner's lesson on two windows of other sizes, its link taken from each.
    std::vector<std::string> svgs;
    // Two windows wider than they are high and one higher than it is wide: a sheet that took its
    // scale or place from the window would differ between them.
    for (const auto& [width, height] :
         {std::pair{829, 412}, std::pair{1920, 1011}, std::pair{640, 900}}) {
        RecordingSurface surface(static_cast<float>(width), static_cast<float>(height));
        FakeControls controls;
        FakeEventPump pump;
        LessonSession session(surface, controls, pump);
        session.WindowCreated();
        session.ClientAreaSized(width, height);
        session.WindowShown();
        // Option 3 is the preset of 60 degrees, as the comparison with shape=60 at the end of the
        // test requires.
        controls.options[3] = true;
        session.OptionSelected(3);
        session.Decide();
        for (const TrailBox box : {TrailBox::O, TrailBox::A, TrailBox::B}) {
            session.TrailBoxSet(box, true);
        }
        session.StepBarMoved(300);
        const Worksheet sheet =
            MakeWorksheet(session.lessonState(), Options(SheetVersion::AsOnScreen));
        // A sheet that does not fit has no items, and comparing empty sheets would prove nothing,
        // so the test stops here.
        ASSERT_TRUE(sheet.fits);
        svgs.push_back(SheetSvg(sheet.sheet));
    }
    EXPECT_EQ(svgs[0], svgs[1]);
    EXPECT_EQ(svgs[0], svgs[2]);
    // A state typed as text must give the same sheet as the one the session reports, so a link and
    // the screen it came from print alike.
    EXPECT_EQ(svgs[0], SheetSvg(MakeWorksheet(Parsed("shape=60&step=300&trails=O,A,B"),
                                              Options(SheetVersion::AsOnScreen))
                                    .sheet));
}

TEST(WorksheetTest, TheRadiusIsTheScaleAskedForAndTheLinesKeepTheirWidth) {
    for (const int radius : {10, 25, 30, 50}) {
        const Worksheet w = MakeWorksheet(
            Parsed("shape=90&step=0"),
            Options(SheetVersion::Question, SheetStyle::BlackAndWhite, Paper::FigureAlone, radius));
        ASSERT_TRUE(w.fits);
        // Lines are told apart by length, with the cut at 1.5 radii: an edge of the sector is one
        // radius long, while the ground for 90 degrees has to hold a roll of (6 + π) / 2, about
        // 4.6 radii. An edge drawn at the wrong length but under the cut still fails on its
        // length.
        int sectorLines = 0;
        for (const SheetStroke& s : All<SheetStroke>(w.sheet)) {
            if (s.kind == SheetStroke::Kind::Arc) {
                EXPECT_NEAR(s.radius, radius, 1e-6);
                // Exact, unlike the radius: the width is a constant in millimetres that the scale
                // must not touch, so a sector of 10 mm and one of 50 mm have equally thick lines.
                EXPECT_EQ(s.width, kSectorLineMm);
            } else if (const double length = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
                       length < 1.5 * radius) {
                // A radius of the sector; the other line is the ground, as wide.
                EXPECT_EQ(s.width, kSectorLineMm);
                EXPECT_NEAR(length, radius, 1e-5);
                ++sectorLines;
            }
        }
        EXPECT_EQ(sectorLines, 2) << radius;
        for (const SheetText& t : All<SheetText>(w.sheet)) {
            // Text keeps its size at each radius too. A question in black and white carries no
            // text but the labels and lines of the title's size.
            EXPECT_EQ(t.size, IsLabel(t) ? kLabelMm : kTitleMm) << t.text;
        }
    }
}

TEST(WorksheetTest, AFigureTooWideForThePaperSaysSoAndWhatFits) {
    // The semicircle has the longest arc of the shapes, and at step 360 the roll is complete, so
    // this is the widest figure to fit.
    const LessonState semicircle = Parsed("shape=180&step=360&trails=O,A,B");
    const WorksheetOptions portrait =
        Options(SheetVersion::AsOnScreen, SheetStyle::Colour, Paper::A4Portrait, 30);
    const Worksheet w = MakeWorksheet(semicircle, portrait);
    EXPECT_FALSE(w.fits);
    // A refused sheet is left empty and not cut off at the paper's edge.
    EXPECT_TRUE(w.sheet.items.empty());
    const int largest = w.largestRadiusMm;
    EXPECT_LT(largest, 30);
    EXPECT_GE(largest, kMinRadiusMm);
    // The largest radius is an exact bound in whole millimetres: the sheet fits at it and fails
    // one millimetre above. The message relies on this when it tells the learner what still fits.
    WorksheetOptions at = portrait;
    at.radiusMm = largest;
    EXPECT_TRUE(MakeWorksheet(semicircle, at).fits);
    at.radiusMm = largest + 1;
    EXPECT_FALSE(MakeWorksheet(semicircle, at).fits);
    // The options go into the message as well because the sheet holds the radius that fits, while
    // the one asked for, 30 mm or 3cm, is in the options.
    EXPECT_EQ(DoesNotFitMessage(w, portrait), "半径3cmでは図が用紙に入りません。半径" +
                                                  Centimetres(largest) + "cmまでなら入ります。");

    // The same figure at the same radius fits once the paper is turned, so it was the width that
    // refused it.
    EXPECT_TRUE(MakeWorksheet(semicircle, Options(SheetVersion::AsOnScreen, SheetStyle::Colour,
                                                  Paper::A4Landscape, 30))
                    .fits);
    const Worksheet alone = MakeWorksheet(
        semicircle,
        Options(SheetVersion::AsOnScreen, SheetStyle::Colour, Paper::FigureAlone, kMaxRadiusMm));
    EXPECT_TRUE(alone.fits) << "the figure alone is the paper";
    EXPECT_EQ(alone.largestRadiusMm, kMaxRadiusMm);
    // Whole centimetres lose their decimal: 25 mm is 2.5, but 40 mm is 4 and not 4.0.
    EXPECT_EQ(Centimetres(25), "2.5");
    EXPECT_EQ(Centimetres(40), "4");
}

TEST(WorksheetTest, TheCaptionAndFileNameNameTheShapeTheStepAndTheSheet) {
    const LessonState state = Parsed("shape=60&step=300&trails=O");
    WorksheetOptions o = Options(SheetVersion::Answer, SheetStyle::BlackAndWhite);
    Worksheet w = MakeWorksheet(state, o);
    EXPECT_EQ(w.caption, "中心角60°・ステップ300");
    // The file name keeps to plain ASCII words while the caption is Japanese. Black and white adds
    // -bw; colour, further down, adds nothing.
    EXPECT_EQ(w.fileStem, "korvanto-60deg-step300-answer-bw");
    // The title is the version's name in front of the caption, in the language of the options.
    EXPECT_EQ(w.sheet.title, "解答　中心角60°・ステップ300");
    o.language = *Language::OfCode("en");
    o.version = SheetVersion::Question;
    o.style = SheetStyle::Colour;
    w = MakeWorksheet(state, o);
    EXPECT_EQ(w.sheet.title, "Question: Central angle 60° · step 300");
    EXPECT_EQ(w.fileStem, "korvanto-60deg-step300-question");
    // Without the caption the title goes too, and the labels of the points are the one kind of
    // text left.
    o.caption = false;
    w = MakeWorksheet(state, o);
    for (const SheetText& t : All<SheetText>(w.sheet)) {
        EXPECT_TRUE(IsLabel(t)) << "no line but the labels: " << t.text;
    }
}

// --- black and white -----------------------------------------------------------------------------

TEST(WorksheetTest, BlackAndWhiteIsGreysWithADashForEveryPhaseAndAShapeForEveryTrail) {
    // For 60 degrees the phases end at steps 120, 210 and 270, so step 300 lies past all three and
    // each of them has left its snapshot.
    const Worksheet w = MakeWorksheet(Parsed("shape=60&step=300&trails=O,A,B,dotted"),
                                      Options(SheetVersion::AsOnScreen, SheetStyle::BlackAndWhite));
    ASSERT_TRUE(w.fits);
    const std::string svg = SheetSvg(w.sheet);
    // Every colour written is a grey.
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        // A grey has equal pairs for red, green and blue: 808080 passes, 800000 does not.
        const std::string hex = svg.substr(at + 1, 6);
        EXPECT_TRUE(hex.substr(0, 2) == hex.substr(2, 2) && hex.substr(2, 2) == hex.substr(4, 2))
            << hex;
    }
    // The sectors' arcs: the start, three snapshots and the step, in four patterns.
    std::set<LineStyle> arcStyles;
    int arcs = 0;
    for (const SheetStroke& s : All<SheetStroke>(w.sheet)) {
        if (s.kind == SheetStroke::Kind::Arc) {
            arcStyles.insert(s.style);
            ++arcs;
        }
    }
    // Five arcs share four patterns, so the set alone would not notice a missing sector; the count
    // does.
    EXPECT_EQ(arcs, 5);
    EXPECT_EQ(arcStyles, (std::set<LineStyle>{LineStyle::Solid, LineStyle::Dashed,
                                              LineStyle::Dotted, LineStyle::DashDot}));
    // In the SVG a dot is a dash 0.01 long. The dash-dot pattern repeats every 3.5 + 1.5 + 0.01 +
    // 1.49 = 6.5.
    EXPECT_NE(svg.find("stroke-dasharray=\"3 2\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"0.01 1.49\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"3.5 1.5 0.01 1.49\""), std::string::npos);
    // The trails: one shape each, and the legend tells them.
    std::set<MarkShape> trailShapes;
    for (const SheetMark& m : All<SheetMark>(w.sheet)) {
        // The marks of the dotted display have a size of their own and stay out, which leaves
        // three trails for three shapes.
        if (m.size == kTrailMarkMm) {
            trailShapes.insert(m.shape);
        }
    }
    EXPECT_EQ(trailShapes,
              (std::set<MarkShape>{MarkShape::Disc, MarkShape::Square, MarkShape::Triangle}));
    std::set<std::string> texts;
    for (const SheetText& t : All<SheetText>(w.sheet)) {
        texts.insert(t.text);
    }
    // Nine lines, five for the arcs counted above and four for the trails. Each must be a text of
    // its own, since the set is searched for whole texts.
    for (const char* legend :
         {"はじめ（ステップ0）", "点Oを中心に回ったあと", "点Aを中心に回ったあと",
          "弧が転がったあと", "ステップ300", "点Oの軌跡", "点Aの軌跡", "点Bの軌跡", "点線表示"}) {
        EXPECT_TRUE(texts.contains(legend)) << legend;
    }
}

TEST(WorksheetTest, ColourDrawsAsTheScreenDoesWithoutALegend) {
    const Worksheet w = MakeWorksheet(Parsed("shape=60&step=300&trails=O,A,B"),
                                      Options(SheetVersion::AsOnScreen, SheetStyle::Colour));
    // Colour tells the phases and trails apart here, so patterns and shapes, which black and white
    // needs, must not appear.
    for (const SheetStroke& s : All<SheetStroke>(w.sheet)) {
        EXPECT_EQ(s.style, LineStyle::Solid);
    }
    std::set<std::uint32_t> trailColours;
    for (const SheetMark& m : All<SheetMark>(w.sheet)) {
        EXPECT_EQ(m.shape, MarkShape::Disc);
        if (IsTrailMark(m)) {
            // Packed as 0xrrggbb, the form of the expected values below.
            trailColours.insert(m.color.r << 16 | m.color.g << 8 | m.color.b);
        }
    }
    EXPECT_EQ(trailColours, (std::set<std::uint32_t>{0xff00ff, 0x800000, 0x008000}));
    // A legend line would be neither a label nor of the title's size, so this also shows that
    // there is no legend.
    for (const SheetText& t : All<SheetText>(w.sheet)) {
        EXPECT_TRUE(IsLabel(t) || t.size == kTitleMm) << t.text;
    }
}

// --- the three versions --------------------------------------------------------------------------

TEST(WorksheetTest, AQuestionIsTheStartOnItsLineWithRoomForTheWholeRoll) {
    // The state has a step and each trail ticked, so a question that let any of it through would
    // give the answer away and fail below.
    const LessonState state = Parsed("shape=60&step=200&trails=O,A,B,dotted");
    const Worksheet question = MakeWorksheet(state, Options(SheetVersion::Question));
    const Worksheet screen = MakeWorksheet(state, Options(SheetVersion::AsOnScreen));
    for (const SheetMark& m : All<SheetMark>(question.sheet)) {
        EXPECT_FALSE(IsTrailMark(m));
    }
    int arcs = 0;
    for (const SheetStroke& s : All<SheetStroke>(question.sheet)) {
        arcs += s.kind == SheetStroke::Kind::Arc ? 1 : 0;
    }
    EXPECT_EQ(arcs, 1) << "the start alone";
    // The same place and scale as the other sheets of the lesson, and a ground line as long as
    // the roll at its end needs, though the step is 200.
    const auto ground = [](const Sheet& sheet) {
        // Takes the first level line of the ground's width. An edge of the sector can be level as
        // well, so where the two widths are equal the ground must come earlier in the sheet's
        // items.
        for (const SheetStroke& s : All<SheetStroke>(sheet)) {
            if (s.width == kGroundLineMm && s.from.y == s.to.y) {
                return s;
            }
        }
        return SheetStroke{};
    };
    EXPECT_EQ(ground(question.sheet).from, ground(screen.sheet).from);
    EXPECT_EQ(ground(question.sheet).to, ground(screen.sheet).to);
    // Millimetres for one unit of the plane, in which the radius is 2: 30 / 2 = 15. With c = 1.047
    // the ground must be at least (6 + 2.094) * 15 = 121.4 mm long.
    const double k = kDefaultRadiusMm / 2.0;
    const double c = std::numbers::pi / 3;
    // From B at the start, at 0, to O at the end of the roll, on the ground at 6 + 2c.
    EXPECT_GE(ground(question.sheet).to.x - ground(question.sheet).from.x, (6 + 2 * c) * k);
}

TEST(WorksheetTest, AnAnswerHasEveryTrailMarkOfTheStateAndThePathOfOWithItsCentres) {
    // The first two states lie past step 270, where O is in its last turn or at its end; the third
    // stops while the arc is still rolling.
    for (const std::string text : {"shape=60&step=300&trails=O,A,B,dotted",
                                   "shape=180&step=360&trails=O", "shape=100&step=200&trails=B"}) {
        const LessonState state = Parsed(text);
        const Worksheet answer = MakeWorksheet(state, Options(SheetVersion::Answer));
        int marks = 0;
        for (const SheetMark& m : All<SheetMark>(answer.sheet)) {
            marks += IsTrailMark(m) ? 1 : 0;
        }
        // The count comes from the session itself, so a change to how the screen spaces its trail
        // marks has to reach the answer sheet as well.
        EXPECT_EQ(marks, TrailDotsOnScreen(state)) << text;
        // The path of O: a quarter turn about the pivot, the run along the top, and at step
        // 300 or more part of the last quarter turn, each turn with its centre.
        int pathArcs = 0;
        int pathLines = 0;
        for (const SheetStroke& s : All<SheetStroke>(answer.sheet)) {
            // The path of O is known by its line width, which sets it apart from the sectors and
            // the ground.
            if (s.width == kPathOfOLineMm) {
                (s.kind == SheetStroke::Kind::Arc ? pathArcs : pathLines) += 1;
                if (s.kind == SheetStroke::Kind::Arc) {
                    EXPECT_NEAR(s.radius, kDefaultRadiusMm, 1e-9);
                }
            }
        }
        EXPECT_EQ(pathLines, 1) << text;
        // The run along the top ends at step 270 for each shape: a central angle of θ takes 180 -
        // θ steps about O, 90 about A and θ along the arc. So steps 300 and 360 have a second
        // turn, while step 200 has just the first.
        EXPECT_EQ(pathArcs, *state.step > 270 ? 2 : 1) << text;
        int radiusLabels = 0;
        for (const SheetText& t : All<SheetText>(answer.sheet)) {
            radiusLabels += t.text == "半径3cm" ? 1 : 0;
        }
        // One radius label for each turn drawn; the default radius of 30 mm is written as 3cm.
        EXPECT_EQ(radiusLabels, pathArcs) << text;
    }
}

// --- labels
// ----------------------------------------------------------------------------------------

struct LabelCase {
    // Goes into the test's name through ByCaseName, so it should tell the case from the others.
    std::string name;
    // In the form Parsed reads. Without a step the shape is still being set up, and an empty text
    // is the initial screen.
    std::string state;
    SheetVersion version;
    SheetStyle style;
    Paper paper;
    int radiusMm;
};

// One body runs over the cases listed at the end, each a whole sheet.
class LabelTest : public ::testing::TestWithParam<LabelCase> {};

// Whether a label's box comes nearer a stroke than half its width: checked along the stroke in
// steps of a twentieth of a millimetre.
bool StrokeTouches(const SheetStroke& s, const SheetRect& box) {
    const double reach = s.width / 2.0;
    // The distance to the nearest point of the box decides; the four comparisons before it are a
    // quick refusal. Corners count as round: with a reach of 0.3, a point 0.25 beyond a corner
    // both ways is 0.354 away and does not touch.
    const auto near = [&](double x, double y) {
        return x > box.left - reach && x < box.right + reach && y > box.top - reach &&
               y < box.bottom + reach &&
               std::hypot(std::max({box.left - x, 0.0, x - box.right}),
                          std::max({box.top - y, 0.0, y - box.bottom})) < reach;
    };
    const double length = s.kind == SheetStroke::Kind::Line
                              ? std::hypot(s.to.x - s.from.x, s.to.y - s.from.y)
                              : s.radius * s.span;
    // At least one step, so that a stroke shorter than 0.05 mm does not divide by zero below. Both
    // ends of the stroke are tested, as i runs up to and including steps.
    const int steps = std::max(1, static_cast<int>(length / 0.05));
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        double x = s.from.x + (s.to.x - s.from.x) * f;
        double y = s.from.y + (s.to.y - s.from.y) * f;
        if (s.kind == SheetStroke::Kind::Arc) {
            const double angle = s.start + s.span * f;
            // For an arc the straight line between its ends is replaced by the point on the
            // circle. y grows downwards on the sheet while angles grow upwards from the right,
            // hence the minus: at π/2 the point is above the centre.
            x = s.centre.x + s.radius * std::cos(angle);
            y = s.centre.y - s.radius * std::sin(angle);
        }
        if (near(x, y)) {
            return true;
        }
    }
    return false;
}

TEST_P(LabelTest, NoLabelTouchesAMarkALineOrAnotherLabel) {
    const LabelCase& c = GetParam();
    const Worksheet w =
        MakeWorksheet(Parsed(c.state), Options(c.version, c.style, c.paper, c.radiusMm));
    ASSERT_TRUE(w.fits);
    std::vector<SheetText> labels;
    for (const SheetText& t : All<SheetText>(w.sheet)) {
        // The radius labels of an answer count as well as the letters; the title and the legend
        // are not among the labels checked.
        if (IsLabel(t) || t.text.starts_with("半径")) {
            labels.push_back(t);
        }
    }
    // The start is named whatever else is drawn.
    ASSERT_GE(labels.size(), 3u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const SheetRect& box = labels[i].box;
        EXPECT_GE(box.left, 0.0);
        EXPECT_LE(box.right, w.sheet.width);
        for (const SheetStroke& s : All<SheetStroke>(w.sheet)) {
            EXPECT_FALSE(StrokeTouches(s, box))
                << labels[i].text << " at " << box.left << ", " << box.top;
        }
        for (const SheetMark& m : All<SheetMark>(w.sheet)) {
            // Round every shape: a square's corners and a triangle's reach farthest.
            const double reach = m.shape == MarkShape::Disc     ? m.size / 2.0
                                 : m.shape == MarkShape::Square ? m.size * 0.7072
                                                                : m.size * 0.67;
            // The gap from the mark's centre to the box, 0 in a direction where the centre lies
            // within the box's sides. A square 2 mm wide needs a gap of 1.414 mm, half its
            // diagonal.
            const double dx = std::max({box.left - m.at.x, 0.0, m.at.x - box.right});
            const double dy = std::max({box.top - m.at.y, 0.0, m.at.y - box.bottom});
            EXPECT_GE(std::hypot(dx, dy), reach) << labels[i].text;
        }
        // Starting after i takes each pair once and keeps a label from being compared with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const SheetRect& other = labels[j].box;
            // Strict comparisons: two boxes that merely share an edge do not overlap.
            EXPECT_FALSE(box.left < other.right && other.left < box.right &&
                         box.top < other.bottom && other.top < box.bottom)
                << labels[i].text << " and " << labels[j].text;
        }
    }
}

// The cases mix versions, styles and papers with shapes near both ends of the range, 1, 179 and
// 180 degrees, and radii from 10 to 50 mm. Labels keep their size, so they are most crowded at a
// small radius.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelTest,
    ::testing::Values(
        LabelCase{"issue state on screen colour", "shape=60&step=300&trails=O,A,B,dotted",
                  SheetVersion::AsOnScreen, SheetStyle::Colour, Paper::A4Portrait, 30},
        LabelCase{"issue state on screen bw", "shape=60&step=300&trails=O,A,B,dotted",
                  SheetVersion::AsOnScreen, SheetStyle::BlackAndWhite, Paper::A4Landscape, 40},
        LabelCase{"issue state answer", "shape=60&step=300&trails=O,A,B,dotted",
                  SheetVersion::Answer, SheetStyle::BlackAndWhite, Paper::A4Portrait, 30},
        LabelCase{"issue state question", "shape=60&step=300&trails=O,A,B,dotted",
                  SheetVersion::Question, SheetStyle::Colour, Paper::FigureAlone, 20},
        LabelCase{"semicircle at the end", "shape=180&step=360&trails=O,A,B,dotted",
                  SheetVersion::AsOnScreen, SheetStyle::BlackAndWhite, Paper::A4Landscape, 30},
        LabelCase{"semicircle answer small", "shape=180&step=360&trails=O,A,B",
                  SheetVersion::Answer, SheetStyle::Colour, Paper::A4Portrait, 10},
        LabelCase{"one degree mid roll", "shape=1&step=150&trails=O,A,B,dotted",
                  SheetVersion::AsOnScreen, SheetStyle::Colour, Paper::A4Portrait, 30},
        LabelCase{"179 degrees", "shape=179&step=250&trails=O,A,B", SheetVersion::AsOnScreen,
                  SheetStyle::BlackAndWhite, Paper::A4Landscape, 20},
        LabelCase{"90 at the end of the tip about O", "shape=90&step=90&trails=A,dotted",
                  SheetVersion::AsOnScreen, SheetStyle::Colour, Paper::FigureAlone, 50},
        LabelCase{"setting up a dragged shape", "shape=37&trails=O", SheetVersion::AsOnScreen,
                  SheetStyle::Colour, Paper::A4Portrait, 30},
        LabelCase{"initial screen", "", SheetVersion::AsOnScreen, SheetStyle::BlackAndWhite,
                  Paper::FigureAlone, 30}),
    ByCaseName());

}  // namespace
}  // namespace korvanto
