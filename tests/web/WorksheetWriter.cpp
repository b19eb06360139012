// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the worksheet's SVG, with its caption, of a preset shape decided and shown at a step
// with every trail, in a client area of 829 by 412. The web tests take the page's SVG of the
// same lesson and compare the two.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HeadlessLesson.h"
#include "lesson/LessonSession.h"
#include "recording/PictureLog.h"
#include "recording/RecordingSurface.h"
#include "recording/SvgWriter.h"
#include "recording/WorksheetPicture.h"
#include "recording/WorksheetTitle.h"

namespace {

using namespace korvanto;

using testing::HeadlessView;
using testing::IdlePump;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PRESET(0..3) STEP\n", argv[0]);
        return 2;
    }
    const int preset = std::atoi(argv[1]);
    const int step = std::atoi(argv[2]);
    RecordingSurface surface(829.0f, 412.0f);
    PictureLog log(surface);
    HeadlessView view;
    IdlePump pump;
    LessonSession session(log, view, pump);
    session.WindowCreated();
    session.ClientAreaSized(829, 412);
    session.WindowShown();
    view.options.at(preset) = true;
    session.OptionSelected(preset);
    session.Decide();
    for (const TrailBox box : {TrailBox::O, TrailBox::A, TrailBox::B, TrailBox::Dotted}) {
        session.TrailBoxSet(box, true);
    }
    session.StepBarMoved(step);

    const WorksheetTitle title = TitleOf(session.state(), session.stepBarValue());
    const WorksheetLayout layout = LayOutWorksheet(log, title.caption);
    SvgWriter svg(layout.width(), layout.height(), title.caption);
    DrawWorksheet(log, layout, svg);
    std::fputs(svg.Document().c_str(), stdout);
    return 0;
}
