// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvanto {

// What the page's script must agree on with the core, as JSON: the number of each event kind
// by its name ({"events": {"Press": 0, ...}}) and the page's element id of each Control, in
// the order of their numbers ({"controls": ["Command1", ...]}), the presenter's keys and the
// buttons they press ({"remoteKeys": [{"key": "PgDown", "button": 4}, ...]}), and the form
// (PageForm.h, {"form": {...}}). The script reads it once, when the module has started.
std::string PageProtocolJson();

}  // namespace korvanto
