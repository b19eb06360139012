// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation/RollExplanation.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "explanation/NumberText.h"
#include "geometry/RollFacts.h"

namespace korvanto {

namespace {

using Kind = ExplanationLineKind;

// NameOf uses the point's enumerator value as the index, so this order must follow RollPoint's.
constexpr std::array<std::string_view, 3> kPointNames{"O", "A", "B"};

std::string_view NameOf(RollPoint point) {
    return kPointNames[static_cast<std::size_t>(point)];
}

std::string Degrees(double angle) {
    return FormatNumber(angle) + "\u00b0";
}

// Builds the explanation of one step. Lines runs the sections in reading order, and each of them
// appends to lines_ through Add, so the order of calls is the order on the page. The numbers come
// from facts_ and the wording from the catalogue in language_. The small formatting methods turn a
// Measure into text, keeping multiples of π where the measure has them, and Reveals decides which
// phases' working may appear.
class Explanation {
  public:
    // The step is clamped here once, so every later query sees 0 to 360: a step of 400 is
    // explained as 360.
    Explanation(const FigureState& decided, int step, Language language, WorkingShown shown)
        : facts_(decided), step_(std::clamp(step, 0, 360)), language_(language), shown_(shown) {}

    // Callable only on an expiring object, because it moves lines_ out at the end. O's path and
    // the area under it come first, then the paths of A and B.
    std::vector<ExplanationLine> Lines() && {
        Readout();
        Add(Kind::Heading, FillIn(Text(TextId::ExplainPathHeading), {NameOf(RollPoint::O)}));
        PathOf(RollPoint::O);
        Add(Kind::Heading, std::string(Text(TextId::ExplainAreaHeading)));
        Area();
        for (RollPoint point : {RollPoint::A, RollPoint::B}) {
            Add(Kind::Heading, FillIn(Text(TextId::ExplainPathHeading), {NameOf(point)}));
            PathOf(point);
        }
        return std::move(lines_);
    }

  private:
    // This member hides the namespace's function of the same name, hence the qualified call.
    std::string_view Text(TextId id) const { return korvanto::Text(language_, id); }

    void Add(Kind kind, std::string text) { lines_.push_back({kind, std::move(text)}); }

    // "≒ 1.072" (Japanese), "≈ 1.072" (English).
    std::string About(double value) const {
        return std::string(Text(TextId::ExplainApprox)) + " " + FormatDecimal(value, 3);
    }

    // "8π/3 ≒ 8.378", "0", "≒ 1.072".
    std::string Value(const Measure& m) const {
        // An exact zero stands alone, as an approximation after it would say nothing more.
        if (m.exact) {
            return m.exact->numerator() == 0 ? "0"
                                             : FormatPiMultiple(*m.exact) + " " + About(m.decimal);
        }
        return About(m.decimal);
    }

    // What follows a calculation: "= 2π/3", "≒ 2.112".
    std::string Result(const Measure& m) const {
        return m.exact ? "= " + FormatPiMultiple(*m.exact) : About(m.decimal);
    }

    // A term of a sum or a product: exact if it can be, else its decimal.
    static std::string Term(const Measure& m, bool exact) {
        // The caller passes one `exact` for the whole sum, so that multiples of π and decimals are
        // not mixed in it.
        return exact && m.exact ? FormatPiMultiple(*m.exact) : FormatDecimal(m.decimal, 3);
    }

    // "π + 2π/3 + π = 8π/3 ≒ 8.378": exact when every term is, else all in decimals.
    std::string Sum(const std::vector<Measure>& terms) const {
        Measure total = Measure::Exactly(PiMultiple());
        for (const Measure& term : terms) {
            total = total + term;
        }
        // With fewer than two terms there is no addition to write out, only the value.
        if (terms.size() < 2) {
            return Value(total);
        }
        std::string text;
        for (const Measure& term : terms) {
            text += (text.empty() ? "" : " + ") + Term(term, total.exact.has_value());
        }
        // A sum in rounded decimals gets the approximation sign instead of "=", since its written
        // terms need not add up exactly.
        return text + " " + (total.exact ? "= " + Value(total) : About(total.decimal));
    }

    // Unless the whole working is asked for, a phase appears only once the roll has passed it, so
    // the phase under way stays hidden.
    bool Reveals(RollPhase phase) const {
        return shown_ == WorkingShown::Whole || facts_.hasPassed(phase, step_);
    }

    // The phases the working goes through: a phase that turns by nothing (the semicircle's
    // first) has no part in it.
    std::vector<RollPhase> RevealedPhases() const {
        std::vector<RollPhase> phases;
        for (RollPhase phase : kRollPhases) {
            if (facts_.phase(phase).turn > 0.0 && Reveals(phase)) {
                phases.push_back(phase);
            }
        }
        return phases;
    }

    // The turn about B is the last phase, so once it is revealed no term of a total is still to
    // come.
    bool RevealsTotals() const { return Reveals(RollPhase::AboutB); }

    void Working(RollPhase phase, std::string description, std::string calculation) {
        Add(Kind::Working, FillIn(Text(TextId::ExplainWorking),
                                  {FormatNumber(PhaseNumber(phase)), description, calculation}));
    }

    // These lines follow the current step whatever shown_ says. At rest there is no phase to
    // number and no turn to measure, so one line replaces both.
    void Readout() {
        Add(Kind::Readout, FillIn(Text(TextId::ExplainStep), {FormatNumber(step_)}));
        const RollPhase now = facts_.phaseAt(step_);
        if (now == RollPhase::Rest) {
            Add(Kind::Readout, std::string(Text(TextId::ExplainAtRest)));
        } else {
            // Ordered by phase number, which counts from 1, hence the subtraction below. Rest must
            // not reach this lookup, and the branch above keeps it out.
            constexpr std::array<TextId, 4> words{TextId::ExplainPhase1, TextId::ExplainPhase2,
                                                  TextId::ExplainPhase3, TextId::ExplainPhase4};
            Add(Kind::Readout,
                FillIn(Text(TextId::ExplainPhase),
                       {FormatNumber(PhaseNumber(now)),
                        Text(words[static_cast<std::size_t>(PhaseNumber(now) - 1)])}));
            Add(Kind::Readout,
                FillIn(Text(TextId::ExplainTurn),
                       {Degrees(facts_.turnAt(step_)), Degrees(facts_.phase(now).turn)}));
        }
        Add(Kind::Readout,
            FillIn(Text(TextId::ExplainPathSoFar), {Value(facts_.pathAt(RollPoint::O, step_))}));
    }

    // An arc's length as 2πr × angle/360: "2π × 2 × 90/360".
    static std::string ArcCalculation(std::string_view radius, double angle) {
        return "2\u03c0 \u00d7 " + std::string(radius) + " \u00d7 " + FormatNumber(angle) + "/360";
    }

    // Gives the description first and the calculation second, the order in which PathOf unpacks
    // them for Working.
    std::pair<std::string, std::string> DescribePiece(const PathPiece& piece,
                                                      RollPoint point) const {
        switch (piece.kind) {
            case PathKind::Still:
                return {FillIn(Text(TextId::ExplainStill), {NameOf(point)}), "0"};
            case PathKind::Arc: {
                // A and B turn about each other on a circle of radius AB.
                const std::string_view symbol = piece.radiusIsChord ? "AB" : "2";
                // The description gives the chord's approximate length beside its name, while the
                // calculation keeps the bare "AB", so its reader can look the number up in the
                // same line.
                const std::string radius = piece.radiusIsChord ? "AB " + About(piece.radius) : "2";
                return {FillIn(Text(TextId::ExplainArc),
                               {NameOf(piece.centre), radius, Degrees(piece.angle)}),
                        ArcCalculation(symbol, piece.angle) + " " + Result(piece.length)};
            }
            case PathKind::Segment:
                // As long as the arc AB of radius 2 that rolled along it.
                return {std::string(Text(TextId::ExplainSegment)),
                        ArcCalculation("2", piece.angle) + " " + Result(piece.length)};
            // piece.angle is the full angle c rolled through. For 60° the line shows cos 30°, and
            // 8 × (1 − 0.866) gives about 1.072.
            case PathKind::Cycloid: {
                // A point of a circle of radius 2 rolling through c goes 8(1 − cos(c/2)).
                const std::string half = Degrees(piece.angle / 2.0);
                return {std::string(Text(TextId::ExplainCycloid)),
                        "8 \u00d7 (1 \u2212 cos " + half + ") " + Result(piece.length)};
            }
        }
        // Reached only by a kind without a case above, which would give an empty description and
        // calculation.
        return {};
    }

    // Writes a line for each revealed phase, then the total once the roll is complete or the whole
    // working is shown.
    void PathOf(RollPoint point) {
        for (RollPhase phase : RevealedPhases()) {
            const PathPiece& piece = facts_.phase(phase).path(point);
            auto [description, calculation] = DescribePiece(piece, point);
            Working(phase, std::move(description), std::move(calculation));
        }
        if (RevealsTotals()) {
            std::vector<Measure> terms;
            for (RollPhase phase : RevealedPhases()) {
                const PathPiece& piece = facts_.phase(phase).path(point);
                // A point that stands still adds nothing, and skipping it keeps "+ 0" out of the
                // sum. For O with a 60° arc the terms are π, 2π/3 and π, which make 8π/3.
                if (piece.kind != PathKind::Still) {
                    terms.push_back(piece.length);
                }
            }
            Add(Kind::Total, FillIn(Text(TextId::ExplainTotal), {Sum(terms)}));
        }
    }

    // The area under O's path is a quarter disc about A, a rectangle and a quarter disc about B.
    // Its working uses the same revealed phases as the paths, so both sections grow together as
    // the step advances.
    void Area() {
        const AreaFacts& area = facts_.area();
        const Measure& segment = facts_.phase(RollPhase::Rolling).path(RollPoint::O).length;
        // The radius 2 and the 90° are fixed text, while the result comes from the area facts, so
        // the two must agree: π × 4 × 90/360 is π.
        const auto quarterDisc = [&](RollPhase phase, RollPoint centre, const Measure& m) {
            Working(phase,
                    FillIn(Text(TextId::ExplainSector), {NameOf(centre), "2", Degrees(90.0)}),
                    "\u03c0 \u00d7 2\u00b2 \u00d7 90/360 " + Result(m));
        };
        for (RollPhase phase : RevealedPhases()) {
            switch (phase) {
                case RollPhase::AboutA:
                    quarterDisc(phase, RollPoint::A, area.quarterDiscAboutA);
                    break;
                case RollPhase::Rolling: {
                    // The rectangle is as wide as O's segment is long and as high as the radius. A
                    // width of 2π/3 gives 2 × 2π/3 = 4π/3; without an exact length, the width is
                    // written in decimals.
                    const std::string width = Term(segment, true);
                    Working(phase, FillIn(Text(TextId::ExplainRectangle), {"2", width}),
                            "2 \u00d7 " + width + " " + Result(area.rectangle));
                    break;
                }
                case RollPhase::AboutB:
                    quarterDisc(phase, RollPoint::B, area.quarterDiscAboutB);
                    break;
                // O does not move in the first phase, so it sweeps no area and gets no line here.
                default:
                    break;
            }
        }
        // With a 60° arc the sum is π + 4π/3 + π = 10π/3, about 10.472.
        if (RevealsTotals()) {
            Add(Kind::Total,
                FillIn(Text(TextId::ExplainTotal),
                       {Sum({area.quarterDiscAboutA, area.rectangle, area.quarterDiscAboutB})}));
        }
    }

    RollFacts facts_;
    int step_;
    Language language_;
    WorkingShown shown_;
    std::vector<ExplanationLine> lines_;
};

}  // namespace

std::vector<ExplanationLine> ExplainRoll(const FigureState& decided, int step, Language language,
                                         WorkingShown shown) {
    // The object is a temporary used for this one call, as Lines requires.
    return Explanation(decided, step, language, shown).Lines();
}

}  // namespace korvanto
