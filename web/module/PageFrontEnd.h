// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "PageEventPump.h"
#include "PageEvents.h"
#include "PageView.h"
#include "PixelSurface.h"
#include "explanation/RollExplanation.h"
#include "form/PanelContent.h"
#include "lesson/LessonSession.h"
#include "lesson/LessonState.h"
#include "recording/PictureLog.h"
#include "recording/RecordingSurface.h"
#include "recording/TeeSurface.h"
#include "text/Catalogue.h"

namespace korvanto {

// The page as the lesson's window: it owns the surface, the view of the controls and the event
// pump, starts the lesson and turns the page's queued events into the lesson's handlers.
class PageFrontEnd {
  public:
    // The picture's size, ratio and shown size come from the page's viewport and zoom.
    PageFrontEnd();

    // Load, the first sizing, the first activation.
    void Start();
    // The lesson opened in `state` as the learner would get there (after Start: the first
    // sizing keeps it, a later one returns to the initial screen).
    void OpenState(const LessonState& state) { session_.OpenState(state, view_); }
    LessonState lessonState() const { return session_.lessonState(); }
    // Runs the handlers of every queued event (the page calls it whenever C++ is idle).
    void DispatchQueued() { pump_.DispatchQueued(); }

    // From now on every surface call is also recorded, until the log is taken.
    void StartRecording();
    std::string TakeRecording();
    // Tells a listening test the lesson's state.
    void ReportState();
    bool decided() const { return session_.mode() == LessonMode::Decided; }

    // The picture as it is printed: its caption and file name (two lines), and the SVG.
    std::string WorksheetTitleLines(Language language) const;
    std::string WorksheetSvg(bool caption, Language language) const;

  private:
    void Dispatch(const PageEvent& event);
    // The picture for the viewport and zoom now, and the lesson told of its size.
    void Resize();
    void ResizeSurface();
    // The explanation opened or closed beside the picture, which keeps its size: the page has
    // laid itself out at the zoom that holds both, and the picture is drawn again at its new
    // ratio from the log, the lesson untouched.
    void SetExplanationShown(bool open, bool whole);
    // What the explanation says now, and the guide over the picture, handed to the page where
    // they changed.
    void ShowExplanation();

    PixelSurface surface_;
    TeeSurface tee_{surface_};
    PictureLog pictureLog_{tee_};  // the session draws through it, to be replayed
    std::unique_ptr<RecordingSurface> recording_;
    PageView view_;
    PageEventPump pump_;
    LessonSession session_;
    PanelContent panel_;
    bool panelOpen_ = false;
    WorkingShown shown_ = WorkingShown::SoFar;
};

}  // namespace korvanto
