// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/RecordingSurface.h"

#include <algorithm>
#include <ostream>

namespace korvanto {

// Turns each call on the surface into a SurfaceCall appended to one list, drawing nothing, and
// prints such calls as readable text. The overrides hand their arguments to Record, which is the
// one place that appends, so the list order is the call order. State such as the pen or font is
// not tracked: it is found only as earlier entries in the list. OpName serves the stream operator,
// which writes a call much as it would look in source.
const char* OpName(SurfaceCall::Op op) {
    using Op = SurfaceCall::Op;
    // With no default case, compilers that check enum switches can point out an operation added
    // without a name.
    switch (op) {
        case Op::SetScale:
            return "SetScale";
        case Op::SetBackground:
            return "SetBackground";
        case Op::Clear:
            return "Clear";
        case Op::SetPersistent:
            return "SetPersistent";
        case Op::Repaint:
            return "Repaint";
        case Op::SetPenWidth:
            return "SetPenWidth";
        case Op::DrawLine:
            return "DrawLine";
        case Op::FillBox:
            return "FillBox";
        case Op::DrawArc:
            return "DrawArc";
        case Op::DrawDot:
            return "DrawDot";
        case Op::SetTextColor:
            return "SetTextColor";
        case Op::SetFontSize:
            return "SetFontSize";
        case Op::SetFontName:
            return "SetFontName";
        case Op::SetTextPosition:
            return "SetTextPosition";
        case Op::PrintText:
            return "PrintText";
    }
    // Reached only for a value outside the cases above.
    return "?";
}

std::ostream& operator<<(std::ostream& out, const SurfaceCall& call) {
    out << OpName(call.op) << '(';
    const char* separator = "";
    // The separator is empty until something has been written, so a red dot at 1, 2 prints as
    // DrawDot(1, 2, rgb 255/0/0). Numbers follow the stream's precision, six digits by default, so
    // unequal calls can print alike.
    for (const double n : call.numbers) {
        out << separator << n;
        separator = ", ";
    }
    using Op = SurfaceCall::Op;
    // The other operations hold a default colour that was never an argument. A new operation that
    // takes a colour must be added here.
    if (call.op == Op::DrawLine || call.op == Op::FillBox || call.op == Op::DrawArc ||
        call.op == Op::DrawDot || call.op == Op::SetTextColor || call.op == Op::SetBackground) {
        out << separator << "rgb " << int{call.color.r} << '/' << int{call.color.g} << '/'
            << int{call.color.b};
    }
    // An empty text leaves no trace: printing one shows as PrintText().
    if (!call.text.empty()) {
        out << separator << '"' << call.text << '"';
    }
    return out << ')';
}

// The result is a copy in call order, so it outlives forget(), while the reference from calls()
// shows later changes.
std::vector<SurfaceCall> RecordingSurface::callsOf(SurfaceCall::Op op) const {
    std::vector<SurfaceCall> result;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(result),
                 [op](const SurfaceCall& call) { return call.op == op; });
    return result;
}

// Arguments left out get the same defaults each time, which matters because equality compares the
// colour and text of every call, even where the operation has none.
void RecordingSurface::Record(SurfaceCall::Op op, std::vector<double> numbers, Color color,
                              std::string text) {
    calls_.push_back(SurfaceCall{op, std::move(numbers), color, std::move(text)});
}

void RecordingSurface::SetScale(double left, double top, double right, double bottom) {
    Record(SurfaceCall::Op::SetScale, {left, top, right, bottom});
}

void RecordingSurface::SetBackground(Color color) {
    Record(SurfaceCall::Op::SetBackground, {}, color);
}

void RecordingSurface::Clear() {
    Record(SurfaceCall::Op::Clear);
}

void RecordingSurface::SetPersistent(bool on) {
    Record(SurfaceCall::Op::SetPersistent, {on ? 1.0 : 0.0});
}

void RecordingSurface::Repaint() {
    Record(SurfaceCall::Op::Repaint);
}

void RecordingSurface::SetPenWidth(int pixels) {
    Record(SurfaceCall::Op::SetPenWidth, {static_cast<double>(pixels)});
}

// Widening keeps the float's value, not its decimal form: 0.1f is recorded as about 0.10000000149,
// which is unequal to the double 0.1.
void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    Record(SurfaceCall::Op::DrawLine, {x1, y1, x2, y2}, color);
}

void RecordingSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    Record(SurfaceCall::Op::FillBox, {x1, y1, x2, y2}, color);
}

// The colour is stored apart, so the angles follow the radius directly, as numbers 3 and 4
// counting from 0.
void RecordingSurface::DrawArc(float cx, float cy, float radius, Color color, float start,
                               float end) {
    Record(SurfaceCall::Op::DrawArc, {cx, cy, radius, start, end}, color);
}

void RecordingSurface::DrawDot(float x, float y, Color color) {
    Record(SurfaceCall::Op::DrawDot, {x, y}, color);
}

void RecordingSurface::SetTextColor(Color color) {
    Record(SurfaceCall::Op::SetTextColor, {}, color);
}

void RecordingSurface::SetFontSize(float points) {
    Record(SurfaceCall::Op::SetFontSize, {points});
}

void RecordingSurface::SetFontName(const std::string& name) {
    Record(SurfaceCall::Op::SetFontName, {}, {}, name);
}

void RecordingSurface::SetTextPosition(float x, float y) {
    Record(SurfaceCall::Op::SetTextPosition, {x, y});
}

void RecordingSurface::PrintText(const std::string& text) {
    Record(SurfaceCall::Op::PrintText, {}, {}, text);
}

}  // namespace korvanto
