// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LessonStateText.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace korvanto {

namespace {

using Kind = LessonStateError::Kind;

// Counted in bytes. The dots that mark a cut come on top, so an excerpt is at most 27 long.
constexpr std::size_t kExcerpt = 24;

// Printable ASCII without the characters that markup, a shell or a path give a meaning to.
std::string Excerpt(std::string_view text) {
    std::string out;
    // The cut may split a multi-byte character; that does no harm, as each byte outside printable
    // ASCII becomes its own '?'.
    for (const char c : text.substr(0, kExcerpt)) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = u >= 0x20 && u < 0x7f &&
                           std::string_view("<>&\"'`\\/$;|%").find(c) == std::string_view::npos;
        out += plain ? c : '?';
    }
    if (text.size() > kExcerpt) {
        out += "...";
    }
    return out;
}

// The excerpts are copies, so the error stays valid after the text behind the views is gone.
LessonStateError Error(Kind kind, std::string_view key, std::string_view value = {}) {
    return LessonStateError{kind, Excerpt(key), Excerpt(value)};
}

// Only `text` is folded, so `word` must be given in lower case. The folding covers A to Z alone
// and doesn't depend on the locale.
bool SameWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != word[i]) {
            return false;
        }
    }
    return true;
}

// Digits only, no sign, at most three of them.
std::optional<int> WholeNumber(std::string_view text) {
    // Three digits keep the value at 999 or less, so the sum below can't overflow. Leading zeros
    // count as digits: "060" is 60, "0060" is refused.
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> Shape(std::string_view text) {
    if (SameWord(text, "semicircle")) {
        return 180;
    }
    const auto degrees = WholeNumber(text);
    if (degrees && *degrees >= 1 && *degrees <= 180) {
        return degrees;
    }
    return std::nullopt;
}

// In the order of LessonState::trails, since the position found here is the index set there; lower
// case for SameWord.
constexpr std::string_view kTrailNames[4] = {"o", "a", "b", "dotted"};

// Gathers the items, one Take each, into one state. After an error the state may be partly filled,
// so it is to be read only when every Take returned nothing.
class Reader {
  public:
    std::optional<LessonStateError> Take(std::string_view key, std::string_view value) {
        if (value.size() > kMaxLessonStateValue) {
            return Error(Kind::TooLong, key, value);
        }
        if (SameWord(key, "shape")) {
            if (shapeSeen_) {
                return Error(Kind::RepeatedKey, key);
            }
            shapeSeen_ = true;
            state_.shape = Shape(value);
            if (!state_.shape) {
                return Error(Kind::BadShape, key, value);
            }
        } else if (SameWord(key, "step")) {
            if (stepSeen_) {
                return Error(Kind::RepeatedKey, key);
            }
            stepSeen_ = true;
            state_.step = WholeNumber(value);
            // WholeNumber lets 361 to 999 through, so the upper limit is checked here; without a
            // sign nothing falls below 0.
            if (!state_.step || *state_.step > 360) {
                return Error(Kind::BadStep, key, value);
            }
        } else if (SameWord(key, "trails")) {
            if (trailsSeen_) {
                return Error(Kind::RepeatedKey, key);
            }
            // An empty list leaves the state unchanged, so only this flag can tell that a second
            // "trails" is a repeat.
            trailsSeen_ = true;
            return Trails(value);
        } else {
            return Error(Kind::UnknownKey, key);
        }
        return std::nullopt;
    }

    const LessonState& state() const { return state_; }

  private:
    std::optional<LessonStateError> Trails(std::string_view list) {
        // Without this the loop would take the empty list for one empty name and refuse it.
        if (list.empty()) {
            return std::nullopt;
        }
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = list.find(',', from);
            const std::string_view name = list.substr(
                from, comma == std::string_view::npos ? list.size() - from : comma - from);
            std::size_t box = 0;
            while (box < 4 && !SameWord(name, kTrailNames[box])) {
                ++box;
            }
            if (box == 4) {
                return Error(Kind::BadTrail, "trails", name);
            }
            if (state_.trails[box]) {
                return Error(Kind::RepeatedTrail, "trails", name);
            }
            state_.trails[box] = true;
            if (comma == std::string_view::npos) {
                return std::nullopt;
            }
            // For "O,dotted" this goes from 0 to 2 and the next name is "dotted". After a trailing
            // comma it equals the list's size, which substr allows: the name is empty and refused
            // as BadTrail.
            from = comma + 1;
        }
    }

    LessonState state_;
    bool shapeSeen_ = false;
    bool stepSeen_ = false;
    bool trailsSeen_ = false;
};

}  // namespace

LessonStateParse ParseLessonState(std::string_view text) {
    if (text.size() > kMaxLessonStateText) {
        return Error(Kind::TooLong, {}, text);
    }
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    std::vector<LessonStateItem> items;
    std::size_t from = 0;
    // `from` may equal the size, so that a trailing '&' still yields an empty item and is refused.
    // Empty text gives no items and so the default state.
    while (from <= text.size() && !text.empty()) {
        const std::size_t amp = text.find('&', from);
        const std::size_t end = amp == std::string_view::npos ? text.size() : amp;
        const std::string_view item = text.substr(from, end - from);
        // The first '=' divides; any later one belongs to the value. An empty value passes here
        // and is left to the key's own rule.
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return Error(Kind::NotAnItem, {}, item);
        }
        items.push_back({item.substr(0, equals), item.substr(equals + 1)});
        if (amp == std::string_view::npos) {
            break;
        }
        from = amp + 1;
    }
    // Reached only once the whole text is split, so in "shape=0&x" the error reported is NotAnItem
    // for "x", not BadShape.
    return ParseLessonStateItems(items);
}

LessonStateParse ParseLessonStateItems(std::span<const LessonStateItem> items) {
    Reader reader;
    for (const LessonStateItem& item : items) {
        if (auto error = reader.Take(item.key, item.value)) {
            return *error;
        }
    }
    return reader.state();
}

// Shape 60, step 0 with A and dotted gives "shape=60&step=0&trails=A,dotted"; the default state
// gives empty text. Numbers are written unchecked, so reading back relies on shape and step being
// within their ranges.
std::string LessonStateText(const LessonState& state) {
    std::vector<std::string> items;
    if (state.shape) {
        items.push_back("shape=" + std::to_string(*state.shape));
    }
    if (state.step) {
        items.push_back("step=" + std::to_string(*state.step));
    }
    std::string trails;
    constexpr std::string_view kWritten[4] = {"O", "A", "B", "dotted"};
    for (std::size_t box = 0; box < 4; ++box) {
        if (state.trails[box]) {
            trails += (trails.empty() ? "" : ",") + std::string(kWritten[box]);
        }
    }
    if (!trails.empty()) {
        items.push_back("trails=" + trails);
    }
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : "&") + item;
    }
    return text;
}

}  // namespace korvanto
