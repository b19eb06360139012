// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanto {

namespace {

constexpr double kPi = std::numbers::pi;
// Arcs are kept clear of as chords this long at most: a chord's sagitta is then far below the
// clearance.
constexpr double kChordMm = 0.5;

double PointToSegment(SheetPoint p, SheetPoint a, SheetPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Inside(SheetPoint p, const SheetRect& box) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

// Whether segments ab and cd cross or touch.
bool Cross(SheetPoint a, SheetPoint b, SheetPoint c, SheetPoint d) {
    const auto side = [](SheetPoint p, SheetPoint q, SheetPoint r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a);
    const double d2 = side(c, d, b);
    const double d3 = side(a, b, c);
    const double d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) &&
           ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0);
}

SheetRect Grown(const SheetRect& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

bool Overlap(const SheetRect& a, const SheetRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

double DistanceToBox(SheetPoint p, const SheetRect& box) {
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
    return std::hypot(dx, dy);
}

double SegmentToBox(SheetPoint p, SheetPoint q, const SheetRect& box) {
    if (Inside(p, box) || Inside(q, box)) {
        return 0.0;
    }
    const SheetPoint corners[4] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (int i = 0; i < 4; ++i) {
        if (Cross(p, q, corners[i], corners[(i + 1) % 4])) {
            return 0.0;
        }
    }
    double distance = std::min(DistanceToBox(p, box), DistanceToBox(q, box));
    for (const SheetPoint& corner : corners) {
        distance = std::min(distance, PointToSegment(corner, p, q));
    }
    return distance;
}

LabelPlacement::LabelPlacement(SheetRect area, double clearance)
    : area_(area), clearance_(clearance) {}

void LabelPlacement::AddSegment(SheetPoint p, SheetPoint q, double halfWidth) {
    const SheetRect bounds{std::min(p.x, q.x) - halfWidth, std::min(p.y, q.y) - halfWidth,
                           std::max(p.x, q.x) + halfWidth, std::max(p.y, q.y) + halfWidth};
    segments_.push_back({p, q, halfWidth, bounds});
}

void LabelPlacement::Avoid(const std::vector<SheetItem>& items) {
    for (const SheetItem& item : items) {
        if (const auto* stroke = std::get_if<SheetStroke>(&item)) {
            const double half = stroke->width / 2.0;
            if (stroke->kind == SheetStroke::Kind::Line) {
                AddSegment(stroke->from, stroke->to, half);
                continue;
            }
            const double r = stroke->radius;
            const int chords =
                std::max(1, static_cast<int>(std::ceil(r * stroke->span / kChordMm)));
            const auto at = [&](int i) {
                const double angle = stroke->start + stroke->span * i / chords;
                return SheetPoint{stroke->centre.x + r * std::cos(angle),
                                  stroke->centre.y - r * std::sin(angle)};
            };
            for (int i = 0; i < chords; ++i) {
                AddSegment(at(i), at(i + 1), half);
            }
        } else if (const auto* mark = std::get_if<SheetMark>(&item)) {
            double radius = mark->size / 2.0;
            if (mark->shape == MarkShape::Square) {
                radius = mark->size / std::sqrt(2.0);
            } else if (mark->shape == MarkShape::Triangle) {
                radius = mark->size / std::sqrt(3.0) + TriangleLineWidth(*mark) / 2.0;
            }
            discs_.push_back({mark->at, radius});
        } else if (const auto* text = std::get_if<SheetText>(&item)) {
            boxes_.push_back(text->box);
        }
    }
}

bool LabelPlacement::IsFree(const SheetRect& box) const {
    if (box.left < area_.left || box.right > area_.right || box.top < area_.top ||
        box.bottom > area_.bottom) {
        return false;
    }
    const SheetRect near = Grown(box, clearance_);
    for (const Segment& s : segments_) {
        if (!Overlap(near, Grown(s.bounds, 0.0))) {
            continue;
        }
        if (SegmentToBox(s.p, s.q, box) < s.halfWidth + clearance_) {
            return false;
        }
    }
    for (const Disc& d : discs_) {
        if (DistanceToBox(d.centre, box) < d.radius + clearance_) {
            return false;
        }
    }
    for (const SheetRect& other : boxes_) {
        if (Overlap(near, other)) {
            return false;
        }
    }
    return true;
}

std::optional<SheetRect> LabelPlacement::Place(SheetPoint anchor, double width, double height,
                                               double direction, double reach) {
    constexpr int kDirections = 24;
    constexpr double kStep = 0.4;
    for (double distance = clearance_; distance <= reach; distance += kStep) {
        // The asked direction first, then alternately either side of it.
        for (int k = 0; k < kDirections; ++k) {
            const int side = (k + 1) / 2 * (k % 2 == 0 ? -1 : 1);
            const double angle = direction + side * 2.0 * kPi / kDirections;
            const double ux = std::cos(angle);
            const double uy = -std::sin(angle);
            // The box's centre far enough along the direction that its nearest edge is
            // `distance` away from the anchor.
            const double along = std::abs(ux) * width / 2.0 + std::abs(uy) * height / 2.0;
            const double cx = anchor.x + ux * (distance + along);
            const double cy = anchor.y + uy * (distance + along);
            const SheetRect box{cx - width / 2.0, cy - height / 2.0, cx + width / 2.0,
                                cy + height / 2.0};
            if (IsFree(box)) {
                boxes_.push_back(box);
                return box;
            }
        }
    }
    return std::nullopt;
}

}  // namespace korvanto
