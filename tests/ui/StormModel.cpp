// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StormModel.h"

#include <cmath>
#include <sstream>

namespace korvanto::storm {

DecidedModel DecideModel(int theta, QSize size) {
    const double pi = 4.0 * std::atan(1.0);
    DecidedModel m;
    m.theta = theta;
    const double t = pi * (theta / 180.0);
    m.startFigure.o = {2.0, 0.0};
    m.startFigure.a = {2.0 * std::cos(t) + 2.0, 2.0 * std::sin(t)};
    m.startFigure.b = {0.0, 0.0};
    // A on the ground (0 and 180 degrees) starts at angle 0; otherwise at its polar angle.
    const double a = theta == 0 || theta == 180 ? 0.0 : pi * (theta / 180.0);
    m.startAngle = (a / pi) * 180.0;
    m.rollStartStep = m.startAngle + 90.0;
    m.centralAngle = pi * ((180.0 - m.startAngle) / 180.0);
    m.viewLeft = -1.0;
    m.viewRight = 15.0;
    const double height = std::abs(double(size.height())) * 16.0 / std::abs(double(size.width()));
    m.viewBottom = height * -0.2;
    m.viewTop = height * 0.8;
    return m;
}

const char* Name(PlayCommand command) {
    switch (command) {
        case PlayCommand::RollToPhaseEnd:
            return "１回転がす";
        case PlayCommand::RollBack:
            return "１回戻す";
        case PlayCommand::RollToEnd:
            return "最後まで転がす";
    }
    return "";
}

namespace {

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));  // halves to even
}

}  // namespace

PlayOutcome ExpectedPlay(PlayCommand command, double v, int bar, int step, const DecidedModel& d) {
    PlayOutcome out;
    out.stepAfter = step;
    out.barAfter = bar;
    const auto show = [&](int s) {
        if (s != out.barAfter) {
            out.barValues.push_back(s);
            out.barAfter = s;
        }
    };
    switch (command) {
        case PlayCommand::RollToPhaseEnd: {
            int bound = 0;
            if (v < d.startAngle) {
                bound = Round(d.startAngle);
            } else if (v < d.rollStartStep) {
                bound = Round(d.rollStartStep);
            } else if (v < 270) {
                bound = 270;
            } else if (v < 360) {
                bound = 360;
            } else {
                return out;
            }
            int s = Round(v);
            for (; s <= bound; ++s) {
                show(s);
            }
            out.stepAfter = s;
            return out;
        }
        case PlayCommand::RollBack: {
            if (v == 0) {
                return out;
            }
            int bound = 0;
            if (v <= d.startAngle) {
                bound = 0;
            } else if (v <= d.rollStartStep) {
                bound = Round(d.startAngle);
            } else if (v <= 270) {
                bound = Round(d.rollStartStep);
            } else if (v <= 360) {
                bound = 270;
            } else {
                return out;
            }
            int s = Round(v);
            for (; s >= bound; --s) {
                show(s);
            }
            out.stepAfter = s;
            return out;
        }
        case PlayCommand::RollToEnd: {
            for (int s = bar == 0 ? 1 : bar; s <= 360; ++s) {
                show(s);
            }
            out.stepAfter = 1;
            return out;
        }
    }
    return out;
}

std::string Describe(const std::vector<int>& values) {
    std::ostringstream out;
    out << values.size() << " frames";
    if (!values.empty()) {
        out << " (" << values.front();
        for (std::size_t i = 1; i < values.size() && i < 6; ++i) {
            out << ", " << values[i];
        }
        if (values.size() > 6) {
            out << ", ... " << values.back();
        }
        out << ")";
    }
    return out.str();
}

}  // namespace korvanto::storm
