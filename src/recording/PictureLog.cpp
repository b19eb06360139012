// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/PictureLog.h"

#include <algorithm>

namespace korvanto {

// Drawing calls are stored as Drawn records, stamped with the pen, scale and mode in force, and
// then passed on to `shown_`; setters update a member and pass on too. `visible_` lists the calls
// of the picture in the order they were made, `persistent_` those of the layer that a Clear
// outside persistent mode goes back to. Replay and Restore walk `visible_` through Draw to build
// the picture on another surface, so both start from the scale of its oldest record.
PictureLog::Scale PictureLog::FirstScale() const {
    return visible_.empty() ? scale_ : visible_.front().scale;
}

// Leaves the record's pen and text settings set on the target, so callers put back what they need
// afterwards.
void PictureLog::Draw(const Drawn& d, DrawingSurface& target) {
    target.SetPenWidth(d.penWidth);
    switch (d.op) {
        case Drawn::Op::Line:
            target.DrawLine(d.n[0], d.n[1], d.n[2], d.n[3], d.color);
            break;
        case Drawn::Op::Box:
            target.FillBox(d.n[0], d.n[1], d.n[2], d.n[3], d.color);
            break;
        case Drawn::Op::Arc:
            // The colour sits between radius and angles in the signature but not in `n`, so start
            // and end are n[3] and n[4].
            target.DrawArc(d.n[0], d.n[1], d.n[2], d.color, d.n[3], d.n[4]);
            break;
        case Drawn::Op::Dot:
            target.DrawDot(d.n[0], d.n[1], d.color);
            break;
        case Drawn::Op::Text:
            target.SetTextColor(d.color);
            // Size 0 and an empty name stand for "never set": the target keeps its own font.
            if (d.fontSize != 0.0f) {
                target.SetFontSize(d.fontSize);
            }
            if (!d.fontName.empty()) {
                target.SetFontName(d.fontName);
            }
            target.SetTextPosition(d.n[0], d.n[1]);
            target.PrintText(d.text);
            break;
    }
}

void PictureLog::Replay(DrawingSurface& target) const {
    Scale scale = FirstScale();
    target.SetScale(scale.left, scale.top, scale.right, scale.bottom);
    // Must come before the records: a surface may drop its drawing when the background is set, as
    // SvgWriter does.
    target.SetBackground(background_);
    target.SetPersistent(false);
    for (const Drawn& d : visible_) {
        // SetScale goes out only where the scale changes: three lines in one scale and a dot in
        // another make two calls in all.
        if (!(d.scale == scale)) {
            scale = d.scale;
            target.SetScale(scale.left, scale.top, scale.right, scale.bottom);
        }
        Draw(d, target);
    }
    target.SetPenWidth(1);
}

void PictureLog::Restore(DrawingSurface& target) const {
    Scale scale = FirstScale();
    target.SetScale(scale.left, scale.top, scale.right, scale.bottom);
    target.SetBackground(background_);
    bool persistent = false;
    // Matches the local `persistent`, so that the first record of the layer switches the mode on.
    target.SetPersistent(false);
    // In the order they were made, each into the pictures it went into.
    for (const Drawn& d : visible_) {
        if (!(d.scale == scale)) {
            scale = d.scale;
            target.SetScale(scale.left, scale.top, scale.right, scale.bottom);
        }
        if (d.persistent != persistent) {
            persistent = d.persistent;
            target.SetPersistent(persistent);
        }
        Draw(d, target);
    }
    // Draw has left the last record's scale, pen and text settings on the target; the log's
    // current ones replace them.
    target.SetScale(scale_.left, scale_.top, scale_.right, scale_.bottom);
    target.SetPersistent(persistentMode_);
    target.SetPenWidth(penWidth_);
    target.SetTextColor(textColor_);
    if (fontSize_ != 0.0f) {
        target.SetFontSize(fontSize_);
    }
    if (!fontName_.empty()) {
        target.SetFontName(fontName_);
    }
    target.SetTextPosition(textX_, textY_);
}

PictureLog::WorldWindow PictureLog::worldWindow() const {
    const Scale scale = FirstScale();
    return WorldWindow{scale.left, scale.top, scale.right, scale.bottom};
}

// Pen, scale, mode, text settings and background stay, as they apply to the calls that follow.
void PictureLog::Forget() {
    persistent_.clear();
    visible_.clear();
}

// `n` has room for six numbers; an arc uses five, and unused places stay 0.
PictureLog::Drawn PictureLog::Shape(Drawn::Op op, Color color,
                                    std::initializer_list<float> numbers) {
    Drawn drawn;
    drawn.op = op;
    drawn.color = color;
    std::copy(numbers.begin(), numbers.end(), drawn.n);
    return drawn;
}

void PictureLog::Keep(Drawn drawn) {
    drawn.penWidth = penWidth_;
    drawn.scale = scale_;
    drawn.persistent = persistentMode_;
    if (persistentMode_) {
        // Copied before the move below, which may leave `drawn` without its text.
        persistent_.push_back(drawn);
    }
    visible_.push_back(std::move(drawn));
}

void PictureLog::SetScale(double left, double top, double right, double bottom) {
    scale_ = Scale{left, top, right, bottom};
    shown_.SetScale(left, top, right, bottom);
}

void PictureLog::SetBackground(Color color) {
    background_ = color;
    Forget();
    shown_.SetBackground(color);
}

// With 3 calls in the layer and 5 in the frame, `visible_` holds 8; a clear leaves 3, or none in
// persistent mode.
void PictureLog::Clear() {
    if (persistentMode_) {
        Forget();
    } else {
        visible_ = persistent_;
    }
    shown_.Clear();
}

void PictureLog::SetPersistent(bool on) {
    persistentMode_ = on;
    shown_.SetPersistent(on);
}

void PictureLog::SetPenWidth(int pixels) {
    penWidth_ = pixels;
    shown_.SetPenWidth(pixels);
}

void PictureLog::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    Keep(Shape(Drawn::Op::Line, color, {x1, y1, x2, y2}));
    shown_.DrawLine(x1, y1, x2, y2, color);
}

void PictureLog::FillBox(float x1, float y1, float x2, float y2, Color color) {
    Keep(Shape(Drawn::Op::Box, color, {x1, y1, x2, y2}));
    shown_.FillBox(x1, y1, x2, y2, color);
}

void PictureLog::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    Keep(Shape(Drawn::Op::Arc, color, {cx, cy, radius, start, end}));
    shown_.DrawArc(cx, cy, radius, color, start, end);
}

void PictureLog::DrawDot(float x, float y, Color color) {
    Keep(Shape(Drawn::Op::Dot, color, {x, y}));
    shown_.DrawDot(x, y, color);
}

void PictureLog::SetTextColor(Color color) {
    textColor_ = color;
    shown_.SetTextColor(color);
}

void PictureLog::SetFontSize(float points) {
    fontSize_ = points;
    shown_.SetFontSize(points);
}

void PictureLog::SetFontName(const std::string& name) {
    fontName_ = name;
    shown_.SetFontName(name);
}

void PictureLog::SetTextPosition(float x, float y) {
    textX_ = x;
    textY_ = y;
    shown_.SetTextPosition(x, y);
}

// Takes a snapshot of the text state, so a later SetTextColor or SetFontName does not alter text
// already kept.
void PictureLog::PrintText(const std::string& text) {
    Drawn drawn = Shape(Drawn::Op::Text, textColor_, {textX_, textY_});
    drawn.fontSize = fontSize_;
    drawn.fontName = fontName_;
    drawn.text = text;
    Keep(std::move(drawn));
    shown_.PrintText(text);
}

}  // namespace korvanto
