// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints every surface call that the lesson makes for one shape: chosen (a preset, or A dragged
// to a whole degree), decided, and shown at each step 1 to 360 on the step bar. The web tests
// run the same actions on the page and compare its log with this one.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessLesson.h"
#include "lesson/LessonSession.h"
#include "recording/CallLog.h"
#include "recording/RecordingSurface.h"

namespace {

using namespace korvanto;

using testing::HeadlessView;
using testing::IdlePump;

}  // namespace

int main(int argc, char** argv) {
    // preset N (0 to 3), or drag DEGREES: A is dragged in the page's path, 0.5 degrees past each
    // whole angle of 0, 5, 10, ... up to DEGREES.
    if (argc != 3 || (std::strcmp(argv[1], "preset") != 0 && std::strcmp(argv[1], "drag") != 0)) {
        std::fprintf(stderr, "usage: %s preset 0..3 | drag DEGREES\n", argv[0]);
        return 2;
    }
    const int number = std::atoi(argv[2]);
    RecordingSurface surface(829.0f, 412.0f);
    HeadlessView view;
    IdlePump pump;
    LessonSession session(surface, view, pump);
    // Start-up as the page runs it: the first sizing's reset ends in the activate step.
    session.WindowCreated();
    session.ClientAreaSized(829, 412);
    session.WindowShown();
    surface.forget();

    if (std::strcmp(argv[1], "preset") == 0) {
        view.options.at(number) = true;
        session.OptionSelected(number);
    } else {
        const double pi = 4.0 * std::atan(1.0);
        session.PointerDown();
        std::vector<int> angles;
        for (int a = 0; a < number; a += 5) angles.push_back(a);
        angles.push_back(number);
        for (const int a : angles) {
            const double t = (a + 0.5) / 180.0 * pi;
            session.PointerMove(static_cast<float>(2.0 + 2.0 * std::cos(t)),
                                static_cast<float>(2.0 * std::sin(t)));
        }
        session.PointerUp();
    }
    session.Decide();
    for (int step = 1; step <= 360; ++step) {
        session.StepBarMoved(step);
    }
    std::fputs(CallLogText(surface.calls()).c_str(), stdout);
    return 0;
}
