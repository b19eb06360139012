// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry points. Every call comes from the page's script while C++ is idle.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "PageForm.h"
#include "PageFrontEnd.h"
#include "PageProtocol.h"
#include "PageTestHooks.h"
#include "PixelSurface.h"
#include "form/StepEntry.h"
#include "form/Zoom.h"
#include "lesson/LessonStateText.h"
#include "pixels/DrawSheet.h"
#include "recording/SheetSvg.h"
#include "text/LanguageChoice.h"
#include "worksheet/LessonStateMessage.h"
#include "worksheet/Worksheet.h"

namespace {

std::unique_ptr<korvanto::PageFrontEnd> frontEnd;
std::string lastRecording;
std::string protocol;
std::string lastWorksheet;
std::string layout;
// The lesson named by the page's address, opened once the lesson has started.
std::optional<korvanto::LessonState> startState;
std::string stateText;
std::string stateMessage;
// The last worksheet asked for, and what the page reads of it.
korvanto::Worksheet sheet;
std::string sheetText;

// The body is JavaScript.
// clang-format off
EM_JS(void, js_take_worksheet, (const std::uint8_t* rgba, int width, int height), {
    Module.worksheetPixels =
        new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4)),
                      width, height);
});
// clang-format on

// The page names its language by code; one the catalogue lacks falls back to the default.
korvanto::Language LanguageOf(const char* code) {
    return korvanto::Language::OfCode(code ? code : "").value_or(korvanto::Language::Default());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* korvanto_protocol() {
    protocol = korvanto::PageProtocolJson();
    return protocol.c_str();
}

EMSCRIPTEN_KEEPALIVE void korvanto_listen() {
    korvanto::ListenForTests();
    if (frontEnd) {
        frontEnd->ReportState();
    }
}

// The lesson that the page's address names after its '#' (`text`, which the page cuts short
// before it hands it over): kept for the start when it can be read, else the message saying why,
// in the language of `code`, as plain text. The empty text names no lesson.
EMSCRIPTEN_KEEPALIVE const char* korvanto_read_state(const char* text, const char* code) {
    startState.reset();
    stateMessage.clear();
    const std::string_view given = text ? text : "";
    if (given.empty() || given == "#") {
        return stateMessage.c_str();
    }
    const korvanto::LessonStateParse parsed = korvanto::ParseLessonState(given);
    if (const auto* error = std::get_if<korvanto::LessonStateError>(&parsed)) {
        stateMessage = korvanto::LessonStateMessage(*error, korvanto::StateTextForm::Address,
                                                    LanguageOf(code));
    } else {
        startState = std::get<korvanto::LessonState>(parsed);
    }
    return stateMessage.c_str();
}

// The lesson on the page, its picture as the page's viewport and zoom give it, in the state the
// address named.
EMSCRIPTEN_KEEPALIVE void korvanto_start() {
    frontEnd = std::make_unique<korvanto::PageFrontEnd>();
    frontEnd->Start();
    if (startState) {
        frontEnd->OpenState(*startState);
    }
}

// Where the lesson stands, as the text after an address's '#' that opens it.
EMSCRIPTEN_KEEPALIVE const char* korvanto_state_text() {
    stateText = frontEnd ? korvanto::LessonStateText(frontEnd->lessonState()) : std::string();
    return stateText.c_str();
}

// A worksheet of the lesson where it stands, with the choices of the save dialog (the numbers of
// Paper, SheetStyle and SheetVersion), kept for the calls below. Returns, a line each: whether it
// fits (1 or 0), the largest radius that fits in millimetres, the file's name without its
// suffix, the caption, and the message when it does not fit.
EMSCRIPTEN_KEEPALIVE const char* korvanto_worksheet(int paper, int radiusMm, int style, int version,
                                                    int caption, const char* code) {
    korvanto::WorksheetOptions options;
    options.paper = static_cast<korvanto::Paper>(std::clamp(paper, 0, 2));
    options.radiusMm = radiusMm;
    options.style = static_cast<korvanto::SheetStyle>(std::clamp(style, 0, 1));
    options.version = static_cast<korvanto::SheetVersion>(std::clamp(version, 0, 2));
    options.caption = caption != 0;
    options.language = LanguageOf(code);
    sheet = frontEnd ? korvanto::MakeWorksheet(frontEnd->lessonState(), options)
                     : korvanto::Worksheet{};
    sheetText = std::string(sheet.fits ? "1" : "0") + "\n" + std::to_string(sheet.largestRadiusMm) +
                "\n" + sheet.fileStem + "\n" + sheet.caption + "\n" +
                (sheet.fits ? std::string() : korvanto::DoesNotFitMessage(sheet, options));
    return sheetText.c_str();
}

// That worksheet as the SVG every front end writes.
EMSCRIPTEN_KEEPALIVE const char* korvanto_worksheet_sheet_svg() {
    sheetText = sheet.fits ? korvanto::SheetSvg(sheet.sheet) : std::string();
    return sheetText.c_str();
}

// That worksheet at 300 dpi, handed to the page as an ImageData (the module's worksheetPixels).
EMSCRIPTEN_KEEPALIVE void korvanto_worksheet_sheet_pixels() {
    if (!sheet.fits) {
        return;
    }
    constexpr double kPixelsPerMm = 300 / 25.4;
    korvanto::PixelSurface pixels(false);
    pixels.Resize(std::max(1, static_cast<int>(std::lround(sheet.sheet.width * kPixelsPerMm))),
                  std::max(1, static_cast<int>(std::lround(sheet.sheet.height * kPixelsPerMm))),
                  1.0);
    korvanto::DrawSheet(sheet.sheet, pixels);
    pixels.BringUpToDate();
    js_take_worksheet(pixels.VisibleRgba(), pixels.deviceWidth(), pixels.deviceHeight());
}

// The form laid out for the language of `code` with `chosenZoom` chosen, in a viewport of
// `width` by `height` CSS pixels at `ratio`, with the explanation `open` or not beside a picture
// of `keptWidth` by `keptHeight` kept as it is (0 by 0: none) (PageForm.h).
EMSCRIPTEN_KEEPALIVE const char* korvanto_lay_out(const char* code, double chosenZoom, double width,
                                                  double height, double ratio, int open,
                                                  int keptWidth, int keptHeight) {
    layout = korvanto::PageLayoutJson(LanguageOf(code), chosenZoom, width, height, ratio,
                                      {open != 0, keptWidth, keptHeight});
    return layout.c_str();
}

// Whether the lesson has a decided shape: ステップへ移動 asks for a step only then.
EMSCRIPTEN_KEEPALIVE int korvanto_decided() {
    return frontEnd && frontEnd->decided() ? 1 : 0;
}

// The step typed into ステップへ移動 (at most a few dozen bytes are read): 0 to 360, or -1 less the
// number of the catalogue's text that says what is wrong with it.
EMSCRIPTEN_KEEPALIVE int korvanto_read_step(const char* text) {
    const std::string_view typed = text ? std::string_view(text) : std::string_view();
    const std::variant<int, korvanto::TextId> read =
        korvanto::ReadStep(typed.substr(0, 4 * korvanto::kStepEntryLength));
    if (const int* step = std::get_if<int>(&read)) {
        return *step;
    }
    return -1 - static_cast<int>(std::get<korvanto::TextId>(read));
}

// The zoom's steps up and down from `zoom`, and a kept zoom read back (0 for none).
EMSCRIPTEN_KEEPALIVE double korvanto_zoom_larger(double zoom) {
    return korvanto::zoom::Larger(zoom);
}
EMSCRIPTEN_KEEPALIVE double korvanto_zoom_smaller(double zoom) {
    return korvanto::zoom::Smaller(zoom);
}
EMSCRIPTEN_KEEPALIVE double korvanto_parse_zoom(const char* text) {
    return korvanto::zoom::Parse(text ? text : "").value_or(0.0);
}

// The language the page speaks: the learner's choice, else the browser's languages (comma
// separated, most wanted first), as the lesson's rule has it.
EMSCRIPTEN_KEEPALIVE const char* korvanto_choose_language(const char* uiLanguages,
                                                          const char* chosen) {
    std::vector<std::string> tags;
    std::string_view rest = uiLanguages;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        tags.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    static std::string code;
    code = korvanto::ChooseLanguage(tags, chosen).code();
    return code.c_str();
}

EMSCRIPTEN_KEEPALIVE void korvanto_dispatch() {
    if (frontEnd) {
        frontEnd->DispatchQueued();
    }
}

EMSCRIPTEN_KEEPALIVE void korvanto_start_recording() {
    if (frontEnd) {
        frontEnd->StartRecording();
    }
}

EMSCRIPTEN_KEEPALIVE const char* korvanto_take_recording() {
    lastRecording = frontEnd ? frontEnd->TakeRecording() : std::string();
    return lastRecording.c_str();
}

// The worksheet's caption, in the language of `code`, and file name, on two lines.
EMSCRIPTEN_KEEPALIVE const char* korvanto_worksheet_title(const char* code) {
    lastWorksheet = frontEnd ? frontEnd->WorksheetTitleLines(LanguageOf(code)) : std::string();
    return lastWorksheet.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* korvanto_worksheet_svg(int caption, const char* code) {
    lastWorksheet =
        frontEnd ? frontEnd->WorksheetSvg(caption != 0, LanguageOf(code)) : std::string();
    return lastWorksheet.c_str();
}

}  // extern "C"

int main() {
    // The page starts the lesson once its controls are wired up.
    return 0;
}
