// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageProtocol.h"

#include <array>
#include <string_view>

#include "PageEvents.h"
#include "PageForm.h"
#include "form/RemoteKeys.h"
#include "lesson/Control.h"
#include "lesson/LessonStateText.h"
#include "worksheet/Worksheet.h"

namespace korvanto {

namespace {

// The page's element of each control; the markup (page/shell.html) uses the window's names.
constexpr std::string_view ElementId(Control control) {
    switch (control) {
        case Control::Command1:
            return "Command1";
        case Control::Command2:
            return "Command2";
        case Control::Command4:
            return "Command4";
        case Control::Command5:
            return "Command5";
        case Control::HScroll1:
            return "HScroll1";
        case Control::HScroll2:
            return "HScroll2";
        case Control::Label2:
            return "Label2";
        case Control::Option1_0:
            return "Option1_0";
        case Control::Option1_1:
            return "Option1_1";
        case Control::Option1_2:
            return "Option1_2";
        case Control::Option1_3:
            return "Option1_3";
        case Control::Check1_0:
            return "Check1_0";
        case Control::Check1_1:
            return "Check1_1";
        case Control::Check1_2:
            return "Check1_2";
        case Control::Check1_3:
            return "Check1_3";
    }
    return {};
}

// The script finds a control by its number and an event kind by its name's entry: both tables
// must follow the numbering, with nothing left out.
constexpr bool ControlsInOrder() {
    for (std::size_t i = 0; i < kAllControls.size(); ++i) {
        if (static_cast<std::size_t>(kAllControls[i]) != i) return false;
    }
    return true;
}
constexpr bool EventsInOrder() {
    for (std::size_t i = 0; i < kPageEventNames.size(); ++i) {
        if (static_cast<std::size_t>(kPageEventNames[i].kind) != i) return false;
    }
    return static_cast<std::size_t>(PageEvent::Kind::Explanation) + 1 == kPageEventNames.size();
}
static_assert(ControlsInOrder());
static_assert(EventsInOrder());

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

}  // namespace

std::string PageProtocolJson() {
    std::string json = "{\"events\":{";
    for (const PageEventName& event : kPageEventNames) {
        if (json.back() != '{') json += ',';
        AppendQuoted(json, event.name);
        json += ':' + std::to_string(static_cast<int>(event.kind));
    }
    json += "},\"controls\":[";
    for (std::size_t i = 0; i < kAllControls.size(); ++i) {
        if (i > 0) json += ',';
        AppendQuoted(json, ElementId(kAllControls[i]));
    }
    // The presenter's keys and the buttons they press.
    json += "],\"remoteKeys\":[";
    for (const RemoteKey& key : kRemoteKeys) {
        if (json.back() != '[') json += ',';
        json += "{\"key\":";
        AppendQuoted(json, key.key);
        json += ",\"button\":" + std::to_string(static_cast<int>(key.button)) + "}";
    }
    // The longest address text the core reads, and where the save dialog starts and what its
    // radius may be (the numbers of Paper, SheetStyle and SheetVersion).
    const WorksheetOptions first = FirstSheetChoices();
    json += "],\"lessonStateLongest\":" + std::to_string(kMaxLessonStateText);
    json += ",\"worksheet\":{\"paper\":" + std::to_string(static_cast<int>(first.paper)) +
            ",\"radiusMm\":" + std::to_string(first.radiusMm) +
            ",\"leastRadiusMm\":" + std::to_string(kMinRadiusMm) +
            ",\"mostRadiusMm\":" + std::to_string(kMaxRadiusMm) +
            ",\"style\":" + std::to_string(static_cast<int>(first.style)) +
            ",\"sheet\":" + std::to_string(static_cast<int>(first.version)) + "}";
    return json + ",\"form\":" + PageFormJson() + "}";
}

}  // namespace korvanto
