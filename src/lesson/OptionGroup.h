// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvanto {

// The four preset option buttons as shape selection and deciding see them.
class OptionGroup {
  public:
    virtual ~OptionGroup() = default;
    virtual bool optionSelected(int index) const = 0;
    // Deselects all four without raising a click.
    virtual void deselectOptions() = 0;
};

}  // namespace korvanto
