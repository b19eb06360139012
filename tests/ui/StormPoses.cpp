// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StormPoses.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <vector>

namespace korvanto::storm {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kGround = 0x4aae81;  // (74, 174, 129)
// The trails of O, A and B, by their check boxes.
constexpr std::array<QRgb, 3> kTrail{0xff00ff, 0x800000, 0x008000};

Point Turned(Point p, Point centre, double degrees) {
    const double t = degrees * kPi / 180.0;
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return {centre.x + dx * std::cos(t) - dy * std::sin(t),
            centre.y + dx * std::sin(t) + dy * std::cos(t)};
}

Figure Turned(const Figure& f, Point centre, double degrees) {
    return {Turned(f.o, centre, degrees), Turned(f.a, centre, degrees),
            Turned(f.b, centre, degrees)};
}

Figure Shifted(const Figure& f, double dx) {
    return {{f.o.x + dx, f.o.y}, {f.a.x + dx, f.a.y}, {f.b.x + dx, f.b.y}};
}

// Turning clockwise is rolling to the right: every turn below is by a negative angle.
Figure Rolled(const Figure& atRollStart, double degrees) {
    return Shifted(Turned(atRollStart, atRollStart.o, -degrees), 2.0 * degrees * kPi / 180.0);
}

QRgb StepColour(double step) {
    const int r = static_cast<int>(std::floor(step / 360.0 * 255.0));
    return qRgb(r, 0, 255 - r) & 0xffffff;
}

// The device pixel a world point falls in, if it lies on the picture.
std::optional<QPoint> PixelOf(const ProbedPicture& p, Point world) {
    const double x = (world.x + 1.0) / 16.0 * p.size.width() * p.ratio;
    const double y = (p.viewTop - world.y) / (p.viewTop - p.viewBottom) * p.size.height() * p.ratio;
    const QPoint pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= p.picture.width() ||
        pixel.y() >= p.picture.height()) {
        return std::nullopt;
    }
    return pixel;
}

QRgb At(const ProbedPicture& p, QPoint pixel) {
    return p.picture.pixel(pixel) & 0xffffff;
}

std::string Colour(QRgb c) {
    std::ostringstream out;
    out << "(" << qRed(c) << ", " << qGreen(c) << ", " << qBlue(c) << ")";
    return out.str();
}

std::string Where(Point w, QPoint pixel) {
    std::ostringstream out;
    out << "world (" << w.x << ", " << w.y << "), pixel (" << pixel.x() << ", " << pixel.y() << ")";
    return out.str();
}

// The phases: the step each starts at, the step it ends at, and the vertex it turns about (-1:
// it rolls on its arc).
struct Phase {
    double first;
    double last;
    int pivot;  // 0 O, 1 A, 2 B
};

std::array<Phase, 4> Phases(const DecidedModel& d) {
    return {{{0.0, d.startAngle, 0},
             {d.startAngle, d.rollStartStep, 1},
             {d.rollStartStep, 270.0, -1},
             {270.0, 360.0, 2}}};
}

Point Vertex(const Figure& f, int which) {
    return which == 0 ? f.o : which == 1 ? f.a : f.b;
}

}  // namespace

Figure PoseAt(const DecidedModel& d, double step) {
    const Figure& start = d.startFigure;
    if (step <= d.startAngle) {
        return Turned(start, start.o, -step);
    }
    const Figure tippedAboutO = Turned(start, start.o, -d.startAngle);  // OA on the ground
    if (step <= d.rollStartStep) {
        return Turned(tippedAboutO, tippedAboutO.a, -(step - d.startAngle));
    }
    const Figure rollStart = Turned(tippedAboutO, tippedAboutO.a, -90.0);  // O above A
    if (step < 270.0) {
        return Rolled(rollStart, step - d.rollStartStep);
    }
    const Figure rollEnd = Rolled(rollStart, 270.0 - d.rollStartStep);  // OB on the ground
    return Turned(rollEnd, rollEnd.b, -(step - 270.0));
}

std::string BrokenGround(const ProbedPicture& p) {
    if (p.size.width() < 100 || p.size.height() < 60) {
        return {};
    }
    // The line is 4 logical pixels wide: a row whose centre lies within half a device pixel of
    // its edges may be blended, the rows beyond are plain.
    const double centre = p.viewTop / (p.viewTop - p.viewBottom) * p.size.height() * p.ratio;
    const double half = 2.0 * p.ratio;
    const std::optional<QPoint> left = PixelOf(p, {-0.6, 0.0});
    if (!left) {
        return {};
    }
    const int x = left->x();
    const struct {
        int row;
        QRgb colour;
        const char* what;
    } rows[] = {
        {static_cast<int>(std::floor(centre - half - 1.0)), kWhite, "the sky above"},
        {static_cast<int>(std::ceil(centre - half)), kBlack, "the line's top"},
        {static_cast<int>(std::floor(centre + half - 1.0)), kBlack, "the line's bottom"},
        {static_cast<int>(std::ceil(centre + half)), kGround, "the ground below"},
    };
    for (const auto& r : rows) {
        if (r.row < 0 || r.row >= p.picture.height()) {
            continue;
        }
        const QRgb seen = At(p, QPoint(x, r.row));
        if (seen != r.colour) {
            std::ostringstream out;
            out << "the ground line at x -0.6 is not where the view puts y = 0: row " << r.row
                << " (" << r.what << ") is " << Colour(seen) << " instead of " << Colour(r.colour);
            return out.str();
        }
    }
    return {};
}

std::string BrokenPose(const ProbedPicture& p, const DecidedModel& d, int step,
                       const std::array<bool, 4>& trails) {
    const Figure pose = PoseAt(d, step);
    const bool anyTrail = trails[0] || trails[1] || trails[2] || trails[3];
    const char* names[] = {"O", "A", "B"};

    // The vertices: black dots, under any trail mark drawn after them.
    for (int v = 0; v < 3; ++v) {
        const Point w = Vertex(pose, v);
        const std::optional<QPoint> pixel = PixelOf(p, w);
        if (!pixel) {
            continue;
        }
        const QRgb seen = At(p, *pixel);
        const bool mark = std::find(kTrail.begin(), kTrail.end(), seen) != kTrail.end();
        const bool fine = seen == kBlack || mark || (anyTrail && seen != kWhite && seen != kGround);
        if (!fine) {
            return std::string("at step ") + std::to_string(step) + " the vertex " + names[v] +
                   " is " + Colour(seen) + " at " + Where(w, *pixel) +
                   ", where the model puts its black dot";
        }
    }

    // The lines and the arc in the step's colour: some of their middle pixels show it plainly.
    const QRgb colour = StepColour(step);
    int probed = 0;
    int plain = 0;
    for (double f = 0.3; f <= 0.71; f += 0.1) {
        for (const Point end : {pose.a, pose.b}) {
            const Point w{pose.o.x + f * (end.x - pose.o.x), pose.o.y + f * (end.y - pose.o.y)};
            if (const std::optional<QPoint> pixel = PixelOf(p, w)) {
                ++probed;
                plain += At(p, *pixel) == colour;
            }
        }
    }
    if (probed >= 4 && plain == 0) {
        return "at step " + std::to_string(step) + " no pixel of the radii OA and OB shows the " +
               "step's colour " + Colour(colour);
    }

    // Trail marks every ten degrees of turning: none halfway between two of them. Only for points
    // that move far enough for two marks to lie apart, on a picture wide enough to tell.
    const double pixelsPerUnit = p.size.width() * p.ratio / 16.0;
    if (p.size.width() < 600) {
        return {};
    }
    const double radius = std::hypot(d.startFigure.a.x - d.startFigure.b.x,
                                     d.startFigure.a.y - d.startFigure.b.y);  // |AB|
    for (int v = 0; v < 3; ++v) {
        if (!trails[static_cast<std::size_t>(v)] && !trails[3]) {
            continue;
        }
        std::vector<Point> marks;
        std::vector<Point> between;
        for (const Phase& phase : Phases(d)) {
            if (step <= phase.first && !(phase.first == 0.0 && step == 0)) {
                break;
            }
            const double far = phase.pivot < 0                ? (v == 0 ? 2.0 : 0.0)
                               : phase.pivot == v             ? 0.0
                               : (phase.pivot == 0 || v == 0) ? 2.0
                                                              : radius;
            const double end = std::min<double>(step, phase.last);
            for (double s = phase.first; s <= end + 1e-9; s += 10.0) {
                marks.push_back(Vertex(PoseAt(d, s), v));
                if (far >= 1.5 && s + 10.0 <= end + 1e-9) {
                    between.push_back(Vertex(PoseAt(d, s + 5.0), v));
                }
            }
        }
        const double clear = (5.0 + 2.0) * p.ratio;  // a mark's radius, and a pixel or two
        for (const Point w : between) {
            const std::optional<QPoint> pixel = PixelOf(p, w);
            if (!pixel) {
                continue;
            }
            const bool nearMark = std::any_of(marks.begin(), marks.end(), [&](Point m) {
                return std::hypot(m.x - w.x, m.y - w.y) * pixelsPerUnit < clear;
            });
            if (!nearMark && At(p, *pixel) == kTrail[static_cast<std::size_t>(v)]) {
                return "at step " + std::to_string(step) + " a trail mark of " + names[v] +
                       " lies halfway between two of its marks, at " + Where(w, *pixel);
            }
        }
    }
    return {};
}

}  // namespace korvanto::storm
