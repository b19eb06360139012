// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageView.h"

#include <emscripten/emscripten.h>

#include "PageEventPump.h"
#include "PageTestHooks.h"

namespace {

// The bodies are JavaScript.
// clang-format off

EM_JS(void, js_show_trail, (int index, int checked),
      { Module.page.view.showTrail(index, Boolean(checked)); });
EM_JS(void, js_show_speed, (int value), { Module.page.view.showSpeed(value); });
EM_JS(void, js_set_step_bar, (int value), { Module.page.view.setStepBar(value); });
EM_JS(void, js_set_text, (int which, const char* text),
      { Module.page.view.setText(which, UTF8ToString(text)); });
EM_JS(int, js_option_selected, (int index),
      { return Module.page.view.optionSelected(index) ? 1 : 0; });
EM_JS(void, js_deselect_options, (), { Module.page.view.deselectOptions(); });
EM_JS(void, js_select_option, (int index), { Module.page.view.selectOption(index); });
EM_JS(void, js_set_visible, (int control, int visible),
      { Module.page.view.setVisible(control, Boolean(visible)); });
EM_JS(void, js_presented, (int step, int immediately),
      { Module.page.view.presented(step, Boolean(immediately)); });

// clang-format on

}  // namespace

namespace korvanto {

void PageView::showTrailChecked(TrailBox box, bool checked) {
    js_show_trail(static_cast<int>(box), checked ? 1 : 0);
}

void PageView::showStepBarValue(int value) {
    // Nested loops show the same value again; the page's bar needs only the changes.
    if (value == stepBarShown_) {
        return;
    }
    stepBarShown_ = value;
    js_set_step_bar(value);
}

void PageView::showStepText(const std::string& text) {
    js_set_text(1, text.c_str());
}

void PageView::showSpeedBarValue(int value) {
    js_show_speed(value);
}

bool PageView::optionSelected(int index) const {
    return js_option_selected(index) != 0;
}

void PageView::deselectOptions() {
    js_deselect_options();
}

void PageView::selectOption(int index) {
    js_select_option(index);
}

void PageView::setControlVisible(Control control, bool visible) {
    js_set_visible(static_cast<int>(control), visible);
}

void PageView::setCentralAngleText(const std::string& text) {
    js_set_text(2, text.c_str());
}

void PageView::presentChanges(bool immediately) {
    // The canvas shows what was put on it at the browser's next paint; a play frame also lets
    // the browser have its turn, so that it paints and stays responsive between frames. Outside
    // a play loop the lesson returns to the browser right after, and a turn before that would
    // only delay the frame (a step the learner sets with the bar or its keys).
    present_();
    if (TestListening()) {
        js_presented(stepBarShown_, immediately);
    }
    if (immediately && playing_()) {
        PageEventPump::YieldToBrowser();
    }
}

}  // namespace korvanto
