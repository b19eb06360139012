#pragma once

namespace korvanto {

// The four trail check boxes, read at every call: 0 trail of O, 1 of A, 2 of B, 3 dotted display.
class TrailSwitches {
  public:
    virtual ~TrailSwitches() = default;
    virtual bool trailChecked(int index) const = 0;
};

}  // namespace korvanto
