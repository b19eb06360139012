// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "recording/WorksheetTitle.h"
#include "scene/SectorDrawing.h"
#include "worksheet/LabelPlacement.h"
#include "worksheet/LessonPicture.h"
#include "worksheet/PathOfO.h"
#include "worksheet/SheetLook.h"

namespace korvanto {

namespace {

// Lays a lesson's picture out on paper, in millimetres. MakeWorksheet gathers the picture, the
// heading and the legend, asks FrameFor which radii fit, and builds the sheet only if the
// requested one does. SheetBuilder then carries the figure over through Frame::P, and AddLegend
// and the heading complete the item list. The legend is measured before it is drawn, so LegendRows
// and AddLegend have to break rows by the same rule. World y runs up and sheet y runs down, but
// angles keep the world's sense throughout.
constexpr double kPi = std::numbers::pi;
constexpr double kA4Short = 210.0;
constexpr double kA4Long = 297.0;
constexpr double kTitleBlockMm = 10.0;  // the title's line and the gap under it
constexpr double kLegendRowMm = 6.0;
constexpr double kLegendGapMm = 4.0;  // between the figure and the legend
constexpr double kLegendSampleMm = 10.0;
constexpr double kLegendEntryGapMm = 6.0;

Color Grey(std::uint8_t v) {
    return Color{v, v, v};
}
const Color kDarkGrey = Grey(64);
const Color kConstructionGrey = Grey(96);

// --- text --------------------------------------------------------------------------------------

// A generous width of a text in the label face: nothing may reach into it, and the core has no
// font to measure with. Capitals take 0.75 em, other ASCII 0.62, everything else an em.
double TextWidth(const std::string& text, double size) {
    double width = 0.0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length, so a character of several bytes
        // counts once, as one em, and its other bytes are stepped over. "Aé" at 4 mm takes (0.75 +
        // 1.0) * 4 = 7 mm.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length > 1 ? 1.0 : (lead >= 'A' && lead <= 'Z') ? 0.75 : 0.62;
        i += length;
    }
    return width * size;
}

// The origin is the left end of the baseline. At size 5 the box reaches from 4.5 mm above the
// baseline to 1.25 mm below it.
SheetText TextAt(SheetPoint origin, std::string text, double size, Color color) {
    SheetText t;
    t.origin = origin;
    t.size = size;
    t.color = color;
    t.face = kLabelFontName;
    // Japanese glyphs reach up to 0.88 em over the baseline, descenders 0.25 under it.
    t.box = {origin.x, origin.y - 0.9 * size, origin.x + TextWidth(text, size),
             origin.y + 0.25 * size};
    // Last, because measuring the box still reads the text.
    t.text = std::move(text);
    return t;
}

// A label of capitals: their ink is all above the baseline, under the cap height.
constexpr double kLabelHeightEm = 0.81;
constexpr double kLabelDescentEm = 0.03;

// Writes a text into a box already found for it: the baseline lies 0.03 * 4 = 0.12 mm above the
// box's bottom. The box replaces the one from TextAt, which has room for descenders that capitals
// do not need.
SheetText Label(const SheetRect& box, const std::string& text, Color color) {
    SheetText t =
        TextAt({box.left, box.bottom - kLabelDescentEm * kLabelMm}, text, kLabelMm, color);
    t.box = box;
    return t;
}

// --- looks -------------------------------------------------------------------------------------

struct StrokeLook {
    double width;
    Color color;
    LineStyle style;
};

// Colour sheets tell sectors apart by the colour the lesson drew them in, black-and-white ones by
// line style and weight. Legend takes its samples from here as well, so a changed look changes in
// both places.
StrokeLook SectorLook(const PicturedSector& s, SheetStyle style) {
    if (style == SheetStyle::Colour) {
        return {kSectorLineMm, s.sector.color, LineStyle::Solid};
    }
    switch (s.role) {
        case PoseRole::Start:
            return {kSectorLineMm, kBlack, LineStyle::Solid};
        case PoseRole::EndOfTurnAboutO:
            return {kSectorLineMm, kDarkGrey, LineStyle::Dashed};
        case PoseRole::EndOfTurnAboutA:
            return {kSectorLineMm, kDarkGrey, LineStyle::Dotted};
        case PoseRole::EndOfRoll:
            return {kSectorLineMm, kDarkGrey, LineStyle::DashDot};
        case PoseRole::Current:
            return {kCurrentPoseLineMm, kBlack, LineStyle::Solid};
    }
    return {kSectorLineMm, kBlack, LineStyle::Solid};
}

// `point` indexes the arrays below and must be 0, 1 or 2, which SceneCapture ensures for the marks
// it keeps. The position is left to the caller, since figure and legend both use this.
SheetMark MarkLook(int point, bool dotted, SheetStyle style) {
    SheetMark mark;
    mark.size = dotted ? kDottedMarkMm : kTrailMarkMm;
    if (style == SheetStyle::Colour) {
        constexpr PaletteIndex kColours[3] = {PaletteIndex::Magenta, PaletteIndex::Red,
                                              PaletteIndex::Green};
        mark.shape = MarkShape::Disc;
        mark.color = PaletteColor(kColours[point]);
        return mark;
    }
    constexpr MarkShape kShapes[3] = {MarkShape::Disc, MarkShape::Square, MarkShape::Triangle};
    mark.shape = kShapes[point];
    mark.color = point == 1 ? kDarkGrey : kBlack;
    return mark;
}

StrokeLook PathLook(SheetStyle style) {
    return {kPathOfOLineMm,
            style == SheetStyle::Colour ? PaletteColor(PaletteIndex::Magenta) : kBlack,
            LineStyle::Solid};
}

StrokeLook ConstructionLook() {
    return {kConstructionLineMm, kConstructionGrey, LineStyle::Dashed};
}

SheetStroke Line(SheetPoint from, SheetPoint to, const StrokeLook& look) {
    SheetStroke s;
    s.kind = SheetStroke::Kind::Line;
    s.from = from;
    s.to = to;
    s.width = look.width;
    s.color = look.color;
    s.style = look.style;
    return s;
}

// The centre and radius are in sheet millimetres, while `start` and `span` are passed on as the
// world has them, counter-clockwise with y up. Whoever draws the stroke has to allow for the
// sheet's y running down.
SheetStroke Arc(SheetPoint centre, double radius, double start, double span,
                const StrokeLook& look) {
    SheetStroke s;
    s.kind = SheetStroke::Kind::Arc;
    s.centre = centre;
    s.radius = radius;
    s.start = start;
    s.span = span;
    s.width = look.width;
    s.color = look.color;
    s.style = look.style;
    return s;
}

// --- what the sheet shows ------------------------------------------------------------------------

bool Shows(SheetVersion version, PoseRole role) {
    // A question and its answer show the start alone; the other poses appear on the sheet as on
    // screen. The figure, its labels and the legend all ask here, so they agree on what is
    // present.
    return version == SheetVersion::AsOnScreen || role == PoseRole::Start;
}

// The legend of the black-and-white style: what each line style and mark shape stands for.
struct LegendEntry {
    enum class Sample { Stroke, Mark, Cross, DottedMarks };
    Sample sample = Sample::Stroke;
    StrokeLook stroke{};
    SheetMark mark{};
    std::string text;
    double width = 0.0;
};

// Entries come in the order sectors, path of O, centres, trails, dotted display, and only for what
// the sheet really shows. AddLegend draws them in this same order.
std::vector<LegendEntry> Legend(const LessonPicture& picture, const WorksheetOptions& o, int step) {
    std::vector<LegendEntry> entries;
    // A question shows its shape alone: nothing to tell apart.
    if (o.style != SheetStyle::BlackAndWhite || o.version == SheetVersion::Question) {
        return entries;
    }
    const Language l = o.language;
    const auto add = [&](LegendEntry entry) {
        // The sample, 2 mm of gap and the text. Ten small letters at 3.2 mm take 0.62 * 10 * 3.2 =
        // 19.84 mm, which makes the entry 31.84 mm wide. AddLegend places the text by the same 10
        // and 2.
        entry.width = kLegendSampleMm + 2.0 + TextWidth(entry.text, kNoteMm);
        entries.push_back(std::move(entry));
    };
    for (const PicturedSector& s : picture.sectors) {
        if (!Shows(o.version, s.role)) {
            continue;
        }
        LegendEntry e;
        e.stroke = SectorLook(s, o.style);
        switch (s.role) {
            case PoseRole::Start:
                e.text = Text(l, TextId::SheetLegendStart);
                break;
            case PoseRole::EndOfTurnAboutO:
                e.text = Text(l, TextId::SheetLegendAfterO);
                break;
            case PoseRole::EndOfTurnAboutA:
                e.text = Text(l, TextId::SheetLegendAfterA);
                break;
            case PoseRole::EndOfRoll:
                e.text = Text(l, TextId::SheetLegendAfterRoll);
                break;
            case PoseRole::Current:
                e.text = FillIn(Text(l, TextId::SheetLegendCurrent), {std::to_string(step)});
                break;
        }
        add(e);
    }
    // PathOfO gives nothing until the step is past startAngle, and its first piece is then the
    // turn about A. So where there is a path there is also a centre to explain, and the two
    // entries go in together.
    if (o.version == SheetVersion::Answer && !PathOfO(picture.state, step).empty()) {
        LegendEntry path;
        path.stroke = PathLook(o.style);
        path.text = Text(l, TextId::SheetLegendPathOfO);
        add(path);
        LegendEntry centre;
        centre.sample = LegendEntry::Sample::Cross;
        centre.text = Text(l, TextId::SheetLegendCentre);
        add(centre);
    }
    if (o.version != SheetVersion::Question) {
        constexpr TextId kTrailTexts[3] = {TextId::Check1_0, TextId::Check1_1, TextId::Check1_2};
        bool trail[3] = {};
        bool dotted = false;
        // One entry for each point that left large marks, however many there are; small marks of
        // whichever point share a single entry.
        for (const CapturedMark& m : picture.marks) {
            (m.dotted ? dotted : trail[m.point]) = true;
        }
        for (int point = 0; point < 3; ++point) {
            if (trail[point]) {
                LegendEntry e;
                e.sample = LegendEntry::Sample::Mark;
                e.mark = MarkLook(point, false, o.style);
                e.text = Text(l, kTrailTexts[point]);
                add(e);
            }
        }
        if (dotted) {
            LegendEntry e;
            e.sample = LegendEntry::Sample::DottedMarks;
            e.text = Text(l, TextId::Check1_3);
            add(e);
        }
    }
    return entries;
}

// The rows the legend takes within `width`.
int LegendRows(const std::vector<LegendEntry>& entries, double width) {
    // An entry that would pass the width starts a new row, unless it is the first of its row, so
    // one wider than the sheet still gets a row of its own. Widths 50, 40 and 60 in 120 mm: the
    // second ends at 96, the third would end at 162 and wraps, giving two rows. An empty legend
    // takes none.
    int rows = entries.empty() ? 0 : 1;
    double x = 0.0;
    for (const LegendEntry& e : entries) {
        if (x > 0.0 && x + e.width > width) {
            ++rows;
            x = 0.0;
        }
        x += e.width + kLegendEntryGapMm;
    }
    return rows;
}

double LegendWidth(const std::vector<LegendEntry>& entries) {
    double width = 0.0;
    for (const LegendEntry& e : entries) {
        width += e.width + kLegendEntryGapMm;
    }
    // No gap follows the last entry. With no entries the difference is -6, which the maximum turns
    // into 0.
    return std::max(0.0, width - kLegendEntryGapMm);
}

// --- where things go -----------------------------------------------------------------------------

struct Frame {
    double sheetWidth = 0.0;
    double sheetHeight = 0.0;
    double k = 0.0;        // mm per world unit
    double originX = 0.0;  // the sheet's x of world x = 0
    double groundY = 0.0;  // the sheet's y of world y = 0
    SheetRect labelArea;   // where labels may go: the figure and the room round it
    double legendTop = 0.0;
    double legendWidth = 0.0;  // the width it wraps in
    SheetPoint title;          // the title's origin
    bool fits = true;

    // The world's y is subtracted because the sheet's runs down. With k = 15, originX = 20 and
    // groundY = 100, the point (4, 2) lands at (80, 70).
    SheetPoint P(Point w) const { return {originX + w.x * k, groundY - w.y * k}; }
};

// Works out the whole layout for one radius without drawing anything, so that MakeWorksheet can
// try many. The figure's size comes from the full roll and not from the current step: sheets of
// one shape at different steps keep the same scale and place.
Frame FrameFor(const WorldBox& roll, const std::vector<LegendEntry>& legend,
               const std::string& title, const WorksheetOptions& o, int radiusMm) {
    Frame f;
    // The sector's radius is 2 world units, so a radius of 50 mm makes a unit 25 mm.
    f.k = radiusMm / 2.0;
    // The ground at y = 0 counts as part of the figure, even if the roll's box should not reach
    // it.
    const double top = std::max(roll.top, 0.0);
    const double bottom = std::min(roll.bottom, 0.0);
    const double figureWidth = (roll.right - roll.left) * f.k + 2.0 * kLabelRoomMm;
    const double figureHeight = (top - bottom) * f.k + 2.0 * kLabelRoomMm;
    const double titleBlock = o.caption ? kTitleBlockMm : 0.0;

    double left = 0.0;
    double figureTop = 0.0;
    if (o.paper == Paper::FigureAlone) {
        const double m = kFigureSheetMarginMm;
        // This paper grows to suit its contents: the widest of the figure, the legend on one row
        // and, if it is printed, the heading. `fits` therefore stays true here at any radius.
        const double inner = std::max(
            {figureWidth, LegendWidth(legend), o.caption ? TextWidth(title, kTitleMm) : 0.0});
        f.legendWidth = inner;
        const int rows = LegendRows(legend, inner);
        f.sheetWidth = inner + 2.0 * m;
        left = m + (inner - figureWidth) / 2.0;
        figureTop = m;
        f.legendTop = figureTop + figureHeight + (rows > 0 ? kLegendGapMm : 0.0);
        const double below = f.legendTop + rows * kLegendRowMm;
        // The heading goes under the legend, its baseline 5 * 1.2 = 6 mm down, inside the 10 mm
        // that the title block adds to the height.
        f.title = {m, below + kTitleMm * 1.2};
        f.sheetHeight = below + titleBlock + m;
        f.labelArea = {left, figureTop, left + figureWidth, figureTop + figureHeight};
    } else {
        const bool portrait = o.paper == Paper::A4Portrait;
        f.sheetWidth = portrait ? kA4Short : kA4Long;
        f.sheetHeight = portrait ? kA4Long : kA4Short;
        const double m = kSheetMarginMm;
        const double inner = f.sheetWidth - 2.0 * m;
        f.legendWidth = inner;
        const int rows = LegendRows(legend, inner);
        // On A4 the heading stands at the top instead, its baseline one em below the margin, and
        // the figure starts under the title block.
        f.title = {m, m + kTitleMm};
        left = m + (inner - figureWidth) / 2.0;
        figureTop = m + titleBlock;
        f.legendTop = figureTop + figureHeight + (rows > 0 ? kLegendGapMm : 0.0);
        const double used = f.legendTop + rows * kLegendRowMm;
        // The tolerance keeps rounding from rejecting a figure that fills the sheet exactly. A
        // portrait sheet has 210 - 30 = 180 mm between its margins, and label room takes 16 of
        // them, which leaves 164 mm for the roll.
        f.fits = figureWidth <= inner + 1e-9 && used <= f.sheetHeight - m + 1e-9;
        // Labels may use the full width between the margins, beyond the figure's own room.
        f.labelArea = {m, figureTop, f.sheetWidth - m, figureTop + figureHeight};
    }
    // Puts the roll's left edge one label room inside the figure. With left = 15, roll.left = -2
    // and k = 15 the origin is at 15 + 8 + 30 = 53, and world x = -2 falls on 23.
    f.originX = left + kLabelRoomMm - roll.left * f.k;
    f.groundY = figureTop + kLabelRoomMm + top * f.k;
    return f;
}

// --- the sheet -----------------------------------------------------------------------------------

class SheetBuilder {
  public:
    // Keeps references to the picture, the options and the frame, which must all outlive the
    // builder.
    SheetBuilder(const LessonPicture& picture, const WorksheetOptions& o, const Frame& f,
                 int radiusMm)
        : picture_(picture), o_(o), f_(f), radiusMm_(radiusMm) {}

    // Labels has to run last: it steers clear of the items already in the list and writes its
    // radius notes beside the lines that Path has recorded. The list is moved out at the end, so a
    // builder serves for one call.
    std::vector<SheetItem> Figure() {
        // The ground runs 4 mm past the roll on either side, half of the label room.
        const double left = f_.P({picture_.roll.left, 0.0}).x - kLabelRoomMm / 2.0;
        const double right = f_.P({picture_.roll.right, 0.0}).x + kLabelRoomMm / 2.0;
        if (o_.style == SheetStyle::Colour) {
            items_.push_back(
                SheetFill{{left, f_.groundY, right, f_.groundY + kGroundStripMm}, kGroundColor});
        }
        items_.push_back(Line({left, f_.groundY}, {right, f_.groundY},
                              {kGroundLineMm, kBlack, LineStyle::Solid}));
        for (const PicturedSector& s : picture_.sectors) {
            if (Shows(o_.version, s.role)) {
                Sector(s);
            }
        }
        if (o_.version == SheetVersion::Answer) {
            Path();
        }
        if (o_.version != SheetVersion::Question) {
            for (const CapturedMark& m : picture_.marks) {
                SheetMark mark = MarkLook(m.point, m.dotted, o_.style);
                mark.at = f_.P(m.at);
                items_.push_back(mark);
            }
        }
        Labels();
        return std::move(items_);
    }

  private:
    void Sector(const PicturedSector& s) {
        const StrokeLook look = SectorLook(s, o_.style);
        const CapturedSector& c = s.sector;
        // An arc that passes angle 0 ends below its start. From 5.5 to 0.5 the difference is -5.0,
        // and a full turn more gives the true span of about 1.28.
        double span = c.end - c.start;
        if (span < 0.0) {
            span += 2.0 * kPi;
        }
        items_.push_back(Arc(f_.P(c.centre), c.radius * f_.k, c.start, span, look));
        items_.push_back(Line(f_.P(c.figure.o), f_.P(c.figure.a), look));
        items_.push_back(Line(f_.P(c.figure.o), f_.P(c.figure.b), look));
        for (const Point p : {c.figure.o, c.figure.a, c.figure.b}) {
            items_.push_back(SheetMark{f_.P(p), MarkShape::Disc, kVertexDotMm, kBlack});
        }
    }

    // Draws the way O has travelled up to the picture's step. A straight piece is a single line; a
    // turn also gets its pivot's cross and the two dashed radii to where O entered and left it.
    void Path() {
        const StrokeLook path = PathLook(o_.style);
        const StrokeLook construction = ConstructionLook();
        for (const PathPiece& piece : PathOfO(picture_.state, picture_.step)) {
            if (piece.kind == PathPiece::Kind::Line) {
                items_.push_back(Line(f_.P(piece.from), f_.P(piece.to), path));
                continue;
            }
            const SheetPoint centre = f_.P(piece.centre);
            items_.push_back(Line(centre, f_.P(piece.from), construction));
            items_.push_back(Line(centre, f_.P(piece.to), construction));
            const double half = kCentreCrossMm / 2.0;
            const StrokeLook cross{kConstructionLineMm, kBlack, LineStyle::Solid};
            items_.push_back(Line({centre.x - half, centre.y}, {centre.x + half, centre.y}, cross));
            items_.push_back(Line({centre.x, centre.y - half}, {centre.x, centre.y + half}, cross));
            items_.push_back(Arc(centre, piece.radius * f_.k, piece.start, piece.span, path));
            // Kept for Labels, which writes the radius beside this line, once for each turn.
            radii_.push_back({centre, f_.P(piece.from)});
        }
    }

    // Names O, A and B of each sector shown, then notes the radius at the turns. Place may find no
    // room, and the label is then left out. The texts are gathered apart and join the items at the
    // end.
    void Labels() {
        LabelPlacement placement(f_.labelArea, kLabelClearanceMm);
        placement.Avoid(items_);
        std::vector<SheetItem> labels;
        // One width does for O, A and B, as TextWidth gives capitals the same 0.75 em: 3 mm at
        // this size.
        const double w = TextWidth("O", kLabelMm);
        const double h = kLabelHeightEm * kLabelMm;
        const auto label = [&](const PicturedSector& s, double reach) {
            const CapturedSector& c = s.sector;
            const Color colour = o_.style == SheetStyle::Colour ? c.color : kBlack;
            double span = c.end - c.start;
            if (span < 0.0) {
                span += 2.0 * kPi;
            }
            // The direction from the arc's middle to O points out of the sector, so O's label is
            // sought on the outside. A and B are sought further along their own radii. For a
            // sector with its arc straight below O, O's label goes up.
            const double middle = c.start + span / 2.0;
            const Point arcMiddle{c.centre.x + c.radius * std::cos(middle),
                                  c.centre.y + c.radius * std::sin(middle)};
            const auto away = [](Point from, Point to) {
                return std::atan2(to.y - from.y, to.x - from.x);
            };
            const struct {
                Point at;
                double direction;
                const char* name;
            } vertices[3] = {{c.figure.o, away(arcMiddle, c.figure.o), "O"},
                             {c.figure.a, away(c.figure.o, c.figure.a), "A"},
                             {c.figure.b, away(c.figure.o, c.figure.b), "B"}};
            for (const auto& v : vertices) {
                if (const auto box = placement.Place(f_.P(v.at), w, h, v.direction, reach)) {
                    labels.push_back(Label(*box, v.name, colour));
                }
            }
        };
        // The start and the step shown first: they must be named; the snapshots where there is
        // room close by.
        for (const PoseRole role : {PoseRole::Start, PoseRole::Current, PoseRole::EndOfTurnAboutO,
                                    PoseRole::EndOfTurnAboutA, PoseRole::EndOfRoll}) {
            for (const PicturedSector& s : picture_.sectors) {
                if (s.role == role && Shows(o_.version, role)) {
                    const bool named = role == PoseRole::Start || role == PoseRole::Current;
                    label(s, named ? 12.0 : 5.0);
                }
            }
        }
        const std::string radius =
            FillIn(Text(o_.language, TextId::SheetRadius), {Centimetres(radiusMm_)});
        for (const auto& [centre, end] : radii_) {
            const SheetPoint middle{(centre.x + end.x) / 2.0, (centre.y + end.y) / 2.0};
            // Sheet y is negated to get an angle with y up, like the vertex directions, and a
            // quarter turn more points across the line. For a radius that goes straight up this is
            // pi, to the left of it.
            const double across = std::atan2(-(end.y - centre.y), end.x - centre.x) + kPi / 2.0;
            const double width = TextWidth(radius, kNoteMm);
            // The height of 1.15 em is the 0.9 above and 0.25 below the baseline that TextAt
            // allows for, so the baseline set below lies a quarter em above the box's bottom.
            if (const auto box = placement.Place(middle, width, 1.15 * kNoteMm, across, 12.0)) {
                SheetText t = TextAt({box->left, box->bottom - 0.25 * kNoteMm}, radius, kNoteMm,
                                     kConstructionGrey);
                t.box = *box;
                labels.push_back(t);
            }
        }
        items_.insert(items_.end(), labels.begin(), labels.end());
    }

    const LessonPicture& picture_;
    const WorksheetOptions& o_;
    const Frame& f_;
    int radiusMm_;
    std::vector<SheetItem> items_;
    std::vector<std::pair<SheetPoint, SheetPoint>> radii_;
};

// Draws the entries in the rows that FrameFor has reserved. `left` must be the margin used there,
// and the wrapping must stay the same as in LegendRows, or the legend runs into what lies below
// it.
void AddLegend(const std::vector<LegendEntry>& legend, const Frame& f, double left,
               SheetStyle style, std::vector<SheetItem>& items) {
    double x = left;
    double rowMiddle = f.legendTop + kLegendRowMm / 2.0;
    for (const LegendEntry& e : legend) {
        if (x > left && x - left + e.width > f.legendWidth) {
            x = left;
            rowMiddle += kLegendRowMm;
        }
        const SheetPoint middle{x + kLegendSampleMm / 2.0, rowMiddle};
        switch (e.sample) {
            case LegendEntry::Sample::Stroke:
                items.push_back(Line({x, rowMiddle}, {x + kLegendSampleMm, rowMiddle}, e.stroke));
                break;
            case LegendEntry::Sample::Mark: {
                SheetMark mark = e.mark;
                mark.at = middle;
                items.push_back(mark);
                break;
            }
            case LegendEntry::Sample::Cross: {
                const double half = kCentreCrossMm / 2.0;
                const StrokeLook cross{kConstructionLineMm, kBlack, LineStyle::Solid};
                items.push_back(
                    Line({middle.x - half, middle.y}, {middle.x + half, middle.y}, cross));
                items.push_back(
                    Line({middle.x, middle.y - half}, {middle.x, middle.y + half}, cross));
                break;
            }
            case LegendEntry::Sample::DottedMarks:
                // The small marks of O, A and B side by side.
                for (int point = 0; point < 3; ++point) {
                    SheetMark mark = MarkLook(point, true, style);
                    // The centres of three equal parts of the sample: about 1.7, 5 and 8.3 mm from
                    // its left end.
                    mark.at = {x + kLegendSampleMm * (point + 0.5) / 3.0, rowMiddle};
                    items.push_back(mark);
                }
                break;
        }
        // The baseline lies 0.35 em, about 1.1 mm, under the row's middle, which brings the
        // letters level with the sample.
        items.push_back(TextAt({x + kLegendSampleMm + 2.0, rowMiddle + 0.35 * kNoteMm}, e.text,
                               kNoteMm, kBlack));
        x += e.width + kLegendEntryGapMm;
    }
}

TextId VersionText(SheetVersion version) {
    switch (version) {
        case SheetVersion::Question:
            return TextId::SheetQuestion;
        case SheetVersion::Answer:
            return TextId::SheetAnswer;
        case SheetVersion::AsOnScreen:
            return TextId::SheetAsOnScreen;
    }
    return TextId::SheetAsOnScreen;
}

// Fixed words for the file name, the same in every language, unlike the heading's words from
// VersionText.
const char* VersionName(SheetVersion version) {
    switch (version) {
        case SheetVersion::Question:
            return "question";
        case SheetVersion::Answer:
            return "answer";
        case SheetVersion::AsOnScreen:
            return "screen";
    }
    return "screen";
}

}  // namespace

// Whole numbers throughout, so no rounding creeps in: 30 gives "3" and 35 gives "3.5". The length
// must not be negative, as the remainder would bring a sign of its own.
std::string Centimetres(int millimetres) {
    const std::string whole = std::to_string(millimetres / 10);
    return millimetres % 10 == 0 ? whole : whole + "." + std::to_string(millimetres % 10);
}

WorksheetOptions FirstSheetChoices() {
    WorksheetOptions o;
    o.paper = Paper::A4Landscape;
    return o;
}

Worksheet MakeWorksheet(const LessonState& state, const WorksheetOptions& options) {
    WorksheetOptions o = options;
    // The radius is brought into range before anything is measured, so the frame, the figure and
    // the radius notes all use the same value. DoesNotFitMessage repeats the clamp to quote that
    // value too.
    o.radiusMm = std::clamp(o.radiusMm, kMinRadiusMm, kMaxRadiusMm);
    const LessonPicture picture = PictureOfLesson(state);

    Worksheet worksheet;
    // Named from the state as the lesson left it, not from the one passed in.
    const WorksheetTitle title = TitleOf(picture.state, picture.step, o.language);
    worksheet.caption = title.caption;
    // A black-and-white answer sheet ends in "-answer-bw", so the versions and styles of one state
    // get different names.
    worksheet.fileStem = title.fileStem + "-" + VersionName(o.version) +
                         (o.style == SheetStyle::BlackAndWhite ? "-bw" : "");
    const std::string heading = FillIn(Text(o.language, TextId::SheetTitle),
                                       {Text(o.language, VersionText(o.version)), title.caption});
    const std::vector<LegendEntry> legend = Legend(picture, o, picture.step);

    worksheet.largestRadiusMm = kMinRadiusMm;
    // Tried from the largest down, so the first radius that fits is the answer. If none does, the
    // smallest stays as set above. Paper that grows with the figure is settled on the first try.
    for (int r = kMaxRadiusMm; r >= kMinRadiusMm; --r) {
        if (FrameFor(picture.roll, legend, heading, o, r).fits) {
            worksheet.largestRadiusMm = r;
            break;
        }
    }
    const Frame frame = FrameFor(picture.roll, legend, heading, o, o.radiusMm);
    worksheet.fits = frame.fits;
    // The caller still gets the caption, the file stem and the largest radius, with the sheet left
    // as constructed. `fits` has to be checked before the sheet is used.
    if (!frame.fits) {
        return worksheet;
    }

    Sheet& sheet = worksheet.sheet;
    sheet.width = frame.sheetWidth;
    sheet.height = frame.sheetHeight;
    sheet.title = heading;
    SheetBuilder builder(picture, o, frame, o.radiusMm);
    sheet.items = builder.Figure();
    // The same margins as in FrameFor, whose legend width is counted from here.
    const double legendLeft = o.paper == Paper::FigureAlone ? kFigureSheetMarginMm : kSheetMarginMm;
    AddLegend(legend, frame, legendLeft, o.style, sheet.items);
    // The heading is the sheet's title in any case; this option decides whether it is also
    // printed, and FrameFor has reserved its room by the same option.
    if (o.caption) {
        sheet.items.push_back(TextAt(frame.title, heading, kTitleMm, kBlack));
    }
    return worksheet;
}

// Meant for a worksheet whose `fits` is false, together with the options it was made from: it
// names the radius tried and the largest one found, both in centimetres.
std::string DoesNotFitMessage(const Worksheet& worksheet, const WorksheetOptions& options) {
    return FillIn(Text(options.language, TextId::SheetDoesNotFit),
                  {Centimetres(std::clamp(options.radiusMm, kMinRadiusMm, kMaxRadiusMm)),
                   Centimetres(worksheet.largestRadiusMm)});
}

}  // namespace korvanto
