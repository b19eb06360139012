/*
 * Defines the two lesson modes, the numbered controls and the abstract view through which the
 * session reads the options and updates the display.
 */
#pragma once

#include <cstdint>
#include <string>

#include "playback/ControlPanel.h"

namespace korvanto {

// Stand-in for the lesson layer until it lands; same names and duties.
enum class LessonMode { Setup, Decided };

// Option1_0 to Option1_3 must stay consecutive, because the session subtracts Option1_0 to get an
// option's index.
enum class Control : std::uint8_t {
    Command1,
    Command2,
    Command4,
    Command5,
    HScroll1,
    HScroll2,
    Label2,
    Option1_0,
    Option1_1,
    Option1_2,
    Option1_3,
    Check1_0,
    Check1_1,
    Check1_2,
    Check1_3,
};

class LessonView : public ControlPanel {
  public:
    virtual bool optionSelected(int index) const = 0;
    virtual void deselectOptions() = 0;
    virtual void setControlVisible(Control control, bool visible) = 0;
    virtual void setCentralAngleText(const std::string& text) = 0;
    virtual void presentChanges(bool immediately) = 0;
};

}  // namespace korvanto
