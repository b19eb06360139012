// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageFrontEnd.h"

#include <emscripten/emscripten.h>

#include "PageJson.h"
#include "PageTestHooks.h"
#include "explanation/PathGuide.h"
#include "form/Zoom.h"
#include "recording/CallLog.h"
#include "recording/SvgWriter.h"
#include "recording/WorksheetPicture.h"
#include "recording/WorksheetTitle.h"

namespace {

// The bodies are JavaScript.
// clang-format off

// Writes the viewport's width and height in CSS pixels, the screen's device pixels a CSS pixel,
// the zoom the picture is shown at and the picture's width and height in the lesson's pixels to
// `out` (six doubles), the form laid out for them.
EM_JS(void, js_presentation, (double* out), {
    const shown = Module.page.presentation();
    HEAPF64[out >> 3] = shown.width;
    HEAPF64[(out >> 3) + 1] = shown.height;
    HEAPF64[(out >> 3) + 2] = shown.ratio;
    HEAPF64[(out >> 3) + 3] = shown.zoom;
    HEAPF64[(out >> 3) + 4] = shown.picture[0];
    HEAPF64[(out >> 3) + 5] = shown.picture[1];
});
// The language the page speaks, by its code, into `out` of `size` bytes.
EM_JS(void, js_language_code, (char* out, int size), {
    stringToUTF8(Module.page.languageCode(), out, size);
});
// What the explanation says (its lines, as JSON; the working "" where it did not change) and the
// guide over the picture (JSON, or "null").
EM_JS(void, js_explanation, (const char* readout, const char* working, const char* guide), {
    const text = UTF8ToString(working);
    Module.page.explanation(JSON.parse(UTF8ToString(readout)), text ? JSON.parse(text) : null,
                            JSON.parse(UTF8ToString(guide)));
});
// The arguments are positional, so their order here has to match the call in ReportState. A
// non-zero mode reads as 'decided' and 0 as 'setup'; playing crosses as an int and is turned back
// into a boolean.
EM_JS(void, js_report_state,
      (int mode, int dragState, int step, double startAngle, double rollStartStep,
       double centralAngle, double ax, double ay, int playing, double left, double top,
       double right, double bottom),
      {
          Module.page.report({
              mode : mode ? 'decided' : 'setup',
              dragState : dragState,
              step : step,
              startAngle : startAngle,
              rollStartStep : rollStartStep,
              centralAngle : centralAngle,
              a : [ ax, ay ],
              playing : Boolean(playing),
              view : {left : left, top : top, right : right, bottom : bottom}
          });
      });

// clang-format on

}  // namespace

namespace korvanto {

namespace {

// The picture the page has laid itself out for (the viewport at the zoom in force, or beside the
// explanation), in the lesson's pixels, and the screen's ratio, at which the page shows its
// device pixels one for one.
zoom::PictureGeometry PresentedPicture(double& screenRatio) {
    // The slots follow the order js_presentation writes: width, height, ratio, zoom, picture
    // width, picture height. The picture's size comes back as doubles and is cut to whole pixels
    // below, so 640.9 becomes 640.
    double shown[6] = {0.0, 0.0, 1.0, 1.0, 0.0, 0.0};
    js_presentation(shown);
    screenRatio = shown[2];
    return zoom::PictureOfSize(static_cast<int>(shown[4]), static_cast<int>(shown[5]), shown[2],
                               shown[3]);
}

Language PageLanguage() {
    // stringToUTF8 writes at most 15 bytes and a terminator here. A code that OfCode does not know
    // gives the default language instead of an error.
    char code[16] = {};
    js_language_code(code, sizeof code);
    return Language::OfCode(code).value_or(Language::Default());
}

// An empty list still yields "[]", which is different from the empty string that js_explanation
// takes to mean unchanged working.
void AppendLines(std::string& out, const std::vector<ExplanationLine>& lines) {
    out += '[';
    for (const ExplanationLine& line : lines) {
        // The last character tells whether a comma is due: '[' before the first entry, '}' after
        // each finished one. This works whatever `out` held before the call.
        if (out.back() != '[') out += ',';
        out += "{\"kind\":";
        AppendJsonString(out, line.kind == ExplanationLineKind::Heading   ? "heading"
                              : line.kind == ExplanationLineKind::Working ? "working"
                              : line.kind == ExplanationLineKind::Total   ? "total"
                                                                          : "readout");
        out += ",\"text\":";
        AppendJsonString(out, line.text);
        out += '}';
    }
    out += ']';
}

void AppendPoint(std::string& out, const ViewMapping& mapping, Point world) {
    const PixelPoint at = mapping.WorldToLogical(world);
    out += '[';
    AppendJsonNumber(out, at.x);
    out += ',';
    AppendJsonNumber(out, at.y);
    out += ']';
}

// The guide in the picture's logical pixels, through the picture's own mapping.
std::string GuideJson(const std::optional<PathGuide>& guide, const ViewMapping& mapping) {
    // The JSON word null, not an empty string, because the script passes the guide straight to
    // JSON.parse, which throws on empty input.
    if (!guide) {
        return "null";
    }
    std::string out = "{\"kind\":";
    if (guide->kind == PathGuide::Kind::Line) {
        AppendJsonString(out, "line");
        out += ",\"from\":";
        AppendPoint(out, mapping, guide->from);
        out += ",\"to\":";
        AppendPoint(out, mapping, guide->to);
        out += ",\"label\":";
        AppendJsonString(out, guide->lineLabel);
        return out + '}';
    }
    AppendJsonString(out, "arc");
    out += ",\"centre\":";
    AppendPoint(out, mapping, guide->centre);
    out += ",\"corner\":";
    // The corner lies one radius from the centre along both world axes: centre (2, 1) with radius
    // 3 gives (5, 4). Passing it through the mapping gives the page the radius in picture pixels,
    // while the angles below go over in degrees, unmapped.
    AppendPoint(out, mapping, {guide->centre.x + guide->radius, guide->centre.y + guide->radius});
    out += ",\"now\":";
    AppendPoint(out, mapping, guide->now);
    out += ",\"from\":";
    AppendJsonNumber(out, guide->fromDegrees);
    out += ",\"to\":";
    AppendJsonNumber(out, guide->toDegrees);
    out += ",\"clearSide\":";
    AppendJsonNumber(out, guide->clearSide);
    out += ",\"centreLabel\":";
    AppendJsonString(out, guide->centreLabel);
    out += ",\"radiusLabel\":";
    AppendJsonString(out, guide->radiusLabel);
    return out + '}';
}

}  // namespace

// Members are built in the order the class declares them, so the session comes after the log, view
// and pump it is handed; moving it ahead of them would pass it unbuilt objects. The view's first
// callback shows the finished picture, then updates the explanation and the test report from the
// session's state.
PageFrontEnd::PageFrontEnd()
    : view_(
          [this] {
              surface_.Present();
              ShowExplanation();
              ReportState();
          },
          [this] { return session_.isPlaying(); }),
      pump_([this](const PageEvent& event) { Dispatch(event); }),
      session_(pictureLog_, view_, pump_) {
    // Only the surface gets its size here; the session first hears of it in Start, after
    // WindowCreated.
    ResizeSurface();
}

void PageFrontEnd::Start() {
    session_.WindowCreated();
    session_.ClientAreaSized(surface_.cssWidth(), surface_.cssHeight());
    session_.WindowShown();
    ReportState();
}

void PageFrontEnd::ResizeSurface() {
    double screenRatio = 1.0;
    const zoom::PictureGeometry picture = PresentedPicture(screenRatio);
    surface_.Resize(picture.width, picture.height, picture.ratio, screenRatio);
}

// The surface is resized first because the session is told the size read back from it. The log is
// emptied before that call, so whatever the session draws in answer is logged at the new size and
// not mixed with calls made for the old one.
void PageFrontEnd::Resize() {
    ResizeSurface();
    pictureLog_.Forget();
    session_.ClientAreaSized(surface_.cssWidth(), surface_.cssHeight());
}

void PageFrontEnd::Dispatch(const PageEvent& event) {
    using Kind = PageEvent::Kind;
    switch (event.kind) {
        case Kind::Press: {
            const int button = static_cast<int>(event.a);
            // Numbers outside the enum are dropped before the cast. Command5 is the upper bound,
            // so a button numbered after it would be ignored until this check changes.
            if (button >= 0 && button <= static_cast<int>(Button::Command5)) {
                session_.Press(static_cast<Button>(button));
            }
            break;
        }
        case Kind::Option1:
            session_.OptionSelected(static_cast<int>(event.a));
            break;
        case Kind::TrailBox: {
            const int box = static_cast<int>(event.a);
            // Bounded like the buttons, with Dotted as the highest box; any non-zero `b` sets the
            // box and 0 clears it.
            if (box >= 0 && box <= static_cast<int>(TrailBox::Dotted)) {
                session_.TrailBoxSet(static_cast<TrailBox>(box), event.b != 0.0);
            }
            break;
        }
        case Kind::SpeedBarTo:
            session_.SpeedBarSet(static_cast<int>(event.a));
            break;
        case Kind::SpeedBarBy:
            // The step is added to the value at the time the event runs, not when it was queued,
            // so queued steps build on one another: from 10, two steps of 1 ask for 11 and then 12
            // if the first is accepted.
            session_.SpeedBarSet(session_.speedBarValue() + static_cast<int>(event.a));
            break;
        case Kind::StepBarTo:
            session_.StepBarMoved(static_cast<int>(event.a));
            break;
        case Kind::StepBarBy:
            session_.StepBarMoved(session_.stepBarValue() + static_cast<int>(event.a));
            break;
        case Kind::PointerDown:
            session_.PointerDown();
            break;
        case Kind::PointerMove: {
            double x = 0.0;
            double y = 0.0;
            // The event carries picture pixels while the session works in world coordinates, so
            // the surface converts them with the mapping it has at this moment.
            surface_.PixelToWorld(event.a, event.b, x, y);
            session_.PointerMove(static_cast<float>(x), static_cast<float>(y));
            break;
        }
        case Kind::PointerUp:
            session_.PointerUp();
            break;
        case Kind::Resize:
            Resize();
            break;
        case Kind::Explanation:
            SetExplanationShown(event.a != 0.0, event.b != 0.0);
            break;
    }
    // Runs after every event, including one whose number was dropped above, so a listening test
    // sees a report for each.
    ReportState();
}

// Three cases: a change of open or closed lays the picture out again, a repeated open only makes
// the content be sent afresh, and a repeated close just stores the choice of working.
void PageFrontEnd::SetExplanationShown(bool open, bool whole) {
    shown_ = whole ? WorkingShown::Whole : WorkingShown::SoFar;
    if (open != panelOpen_) {
        panelOpen_ = open;
        panel_.Forget();
        // The page lays itself out for the panel with the picture kept as it is.
        const int width = surface_.cssWidth();
        const int height = surface_.cssHeight();
        double screenRatio = 1.0;
        const zoom::PictureGeometry picture = PresentedPicture(screenRatio);
        // If the picture is still, say, 640 by 480 and only its ratio changed, the surface is
        // rebuilt at that ratio and the logged calls are replayed without calling the session, so
        // the lesson keeps its state.
        if (picture.width == width && picture.height == height) {
            surface_.Resize(width, height, picture.ratio, screenRatio);
            // Replayed straight into the surface, not through the tee, so a running recording does
            // not receive these calls a second time. Present follows by hand because the view's
            // callback is not involved.
            pictureLog_.Restore(surface_);
            surface_.Present();
        } else {
            Resize();  // the page could not keep it: a new size, which resets
        }
        // ShowExplanation returns early once the panel is closed, so the page's content is cleared
        // here. The working is "[]" because "" would leave the old lines standing.
        if (!open) {
            js_explanation("[]", "[]", "null");
        }
    } else if (open) {
        panel_.Forget();  // another language, or the whole working
    }
    ShowExplanation();
}

void PageFrontEnd::ShowExplanation() {
    if (!panelOpen_) {
        return;
    }
    // Update reports what differs from the last content, so repeated presents with nothing new
    // stop here and send the page nothing.
    const PanelContent::Changes changes = panel_.Update(
        session_.mode(), session_.state(), session_.stepBarValue(), PageLanguage(), shown_);
    if (!changes.any()) {
        return;
    }
    std::string readout;
    AppendLines(readout, panel_.readout());
    std::string working;
    // On any change the readout and guide are sent whole, but the working only when it changed
    // itself; otherwise it stays "" and reaches the script as null.
    if (changes.working) {
        AppendLines(working, panel_.working());
    }
    // The guide's temporary string lives until this call ends, which is long enough because the
    // script copies all three texts with UTF8ToString before returning.
    js_explanation(readout.c_str(), working.c_str(),
                   GuideJson(panel_.guide(), surface_.mapping()).c_str());
}

void PageFrontEnd::ReportState() {
    if (!TestListening()) {
        return;
    }
    const FigureState& s = session_.state();
    js_report_state(session_.mode() == LessonMode::Decided, static_cast<int>(s.dragState), s.step,
                    s.startAngle, s.rollStartStep, s.centralAngle, s.figure.a.x, s.figure.a.y,
                    session_.isPlaying(), s.viewLeft, s.viewTop, s.viewRight, s.viewBottom);
}

// Starting again while a recording runs replaces it, and its calls are lost. The recording takes
// the client size of this moment.
void PageFrontEnd::StartRecording() {
    recording_ =
        std::make_unique<RecordingSurface>(surface_.ClientWidth(), surface_.ClientHeight());
    tee_.attach(recording_.get());
}

std::string PageFrontEnd::TakeRecording() {
    // The tee holds a plain pointer to the recording, so it is detached before the recording is
    // destroyed. With none running, or on a second take, the result is an empty string.
    tee_.attach(nullptr);
    if (!recording_) {
        return {};
    }
    std::string log = CallLogText(recording_->calls());
    recording_.reset();
    return log;
}

std::string PageFrontEnd::WorksheetTitleLines(Language language) const {
    const WorksheetTitle title = TitleOf(session_.state(), session_.stepBarValue(), language);
    return title.caption + "\n" + title.fileStem;
}

std::string PageFrontEnd::WorksheetSvg(bool caption, Language language) const {
    const WorksheetTitle title = TitleOf(session_.state(), session_.stepBarValue(), language);
    // The layout comes first because the SVG needs its size. Layout and drawing read the same log,
    // so the sheet shows the picture as last logged, without drawing on the surface.
    const WorksheetLayout layout = LayOutWorksheet(pictureLog_, caption ? title.caption : "");
    SvgWriter svg(layout.width(), layout.height(), caption ? title.caption : "Korvanto");
    DrawWorksheet(pictureLog_, layout, svg);
    return svg.Document();
}

}  // namespace korvanto
