// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageFrontEnd.h"

#include <emscripten/emscripten.h>

#include "PageTestHooks.h"
#include "form/Zoom.h"
#include "recording/CallLog.h"
#include "recording/SvgWriter.h"
#include "recording/WorksheetPicture.h"
#include "recording/WorksheetTitle.h"

namespace {

// The bodies are JavaScript.
// clang-format off

// Writes the viewport's width and height in CSS pixels, the screen's device pixels a CSS pixel
// and the zoom in force to `out` (four doubles), the form laid out for them.
EM_JS(void, js_presentation, (double* out), {
    const shown = Module.page.presentation();
    HEAPF64[out >> 3] = shown.width;
    HEAPF64[(out >> 3) + 1] = shown.height;
    HEAPF64[(out >> 3) + 2] = shown.ratio;
    HEAPF64[(out >> 3) + 3] = shown.zoom;
});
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

// The picture the viewport holds at the zoom in force, in the lesson's pixels, and the screen's
// ratio, at which the page shows its device pixels one for one.
zoom::PictureGeometry PresentedPicture(double& screenRatio) {
    double shown[4] = {0.0, 0.0, 1.0, 1.0};
    js_presentation(shown);
    screenRatio = shown[2];
    return zoom::PictureFor(static_cast<int>(shown[0]), static_cast<int>(shown[1]), shown[2],
                            shown[3]);
}

}  // namespace

PageFrontEnd::PageFrontEnd()
    : view_(
          [this] {
              surface_.Present();
              ReportState();
          },
          [this] { return session_.isPlaying(); }),
      pump_([this](const PageEvent& event) { Dispatch(event); }),
      session_(pictureLog_, view_, pump_) {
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
            if (box >= 0 && box <= static_cast<int>(TrailBox::Dotted)) {
                session_.TrailBoxSet(static_cast<TrailBox>(box), event.b != 0.0);
            }
            break;
        }
        case Kind::SpeedBarTo:
            session_.SpeedBarSet(static_cast<int>(event.a));
            break;
        case Kind::SpeedBarBy:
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
    }
    ReportState();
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

void PageFrontEnd::StartRecording() {
    recording_ =
        std::make_unique<RecordingSurface>(surface_.ClientWidth(), surface_.ClientHeight());
    tee_.attach(recording_.get());
}

std::string PageFrontEnd::TakeRecording() {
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
    const WorksheetLayout layout = LayOutWorksheet(pictureLog_, caption ? title.caption : "");
    SvgWriter svg(layout.width(), layout.height(), caption ? title.caption : "Korvanto");
    DrawWorksheet(pictureLog_, layout, svg);
    return svg.Document();
}

std::vector<std::uint8_t> PageFrontEnd::WorksheetPixels(bool caption, Language language, int& width,
                                                        int& height) const {
    // Three times the logical resolution, whatever the screen's: sharp on paper.
    constexpr double kRatio = 3.0;
    const WorksheetTitle title = TitleOf(session_.state(), session_.stepBarValue(), language);
    const WorksheetLayout layout = LayOutWorksheet(pictureLog_, caption ? title.caption : "");
    PixelSurface pixels(false);
    pixels.Resize(layout.width(), layout.height(), kRatio);
    DrawWorksheet(pictureLog_, layout, pixels);
    pixels.BringUpToDate();
    width = pixels.deviceWidth();
    height = pixels.deviceHeight();
    const std::uint8_t* rgba = pixels.VisibleRgba();
    return {rgba, rgba + static_cast<std::size_t>(width) * height * 4};
}

}  // namespace korvanto
