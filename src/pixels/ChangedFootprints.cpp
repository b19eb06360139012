// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixels/ChangedFootprints.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace korvanto {

namespace {

// Compares two lists of draw calls and returns those left without an equal partner in the same
// order. The shared beginning is skipped first, then each later wanted call is looked up by hash
// among the shown ones and confirmed with SameDrawing. The pointers returned lead into the two
// argument vectors, so they hold only while those stay unchanged.
std::uint64_t Mix(std::uint64_t hash, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 0x100000001b3ULL;
}

// Equal calls hash alike; the text is left to the comparison.
std::uint64_t HashOf(const DrawCall& call) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = Mix(hash, static_cast<double>(static_cast<int>(call.kind) * 65536 + call.penWidth));
    hash = Mix(hash, call.color.r * 65536.0 + call.color.g * 256.0 + call.color.b);
    hash = Mix(hash, call.p1.x);
    hash = Mix(hash, call.p1.y);
    hash = Mix(hash, call.p2.x);
    hash = Mix(hash, call.p2.y);
    hash = Mix(hash, call.radius);
    return hash;
}

}  // namespace

std::vector<PixelRect> ChangedFootprints(const std::vector<DrawCall>& shown,
                                         const std::vector<DrawCall>& wanted) {
    std::vector<PixelRect> footprints;
    for (const DrawCall* call : ChangedCalls(shown, wanted)) {
        footprints.push_back(call->footprint);
    }
    return footprints;
}

std::vector<const DrawCall*> ChangedCalls(const std::vector<DrawCall>& shown,
                                          const std::vector<DrawCall>& wanted) {
    std::vector<const DrawCall*> changed;
    // The comparison stops at the shorter list; two identical lists give common == wanted.size()
    // and an empty result.
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end(),
                      [](const DrawCall& a, const DrawCall& b) { return a.SameDrawing(b); })
            .first -
        shown.begin());
    if (common == wanted.size()) {
        // Only calls dropped from the end, as by a clear: nothing to pair.
        for (std::size_t i = common; i < shown.size(); ++i) {
            changed.push_back(&shown[i]);
        }
        return changed;
    }
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> shownAt;
    for (std::size_t i = shown.size(); i-- > common;) {
        shownAt[HashOf(shown[i])].push_back(i);  // descending, so the earliest is at the back
    }
    std::vector<bool> paired(shown.size(), false);
    // With shown A B C and wanted A C B, C pairs at index 2 and next becomes 3, so B is reported
    // from both lists.
    std::size_t next = common;  // a pair must follow the one before, or the order would change
    for (std::size_t k = common; k < wanted.size(); ++k) {
        bool found = false;
        const auto candidates = shownAt.find(HashOf(wanted[k]));
        if (candidates != shownAt.end()) {
            std::vector<std::size_t>& at = candidates->second;
            // Entries before next can be dropped for good, since next only grows; this also
            // removes calls already paired.
            while (!at.empty() && at.back() < next) {
                at.pop_back();
            }
            // Calls that differ only in their text share a hash, so each candidate is compared,
            // the earliest first to leave the most room for later pairs.
            for (auto it = at.rbegin(); it != at.rend(); ++it) {
                if (shown[*it].SameDrawing(wanted[k])) {
                    paired[*it] = true;
                    next = *it + 1;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            changed.push_back(&wanted[k]);
        }
    }
    // Shown calls left without a partner have to disappear from the picture, so they count as
    // changes too.
    for (std::size_t i = common; i < shown.size(); ++i) {
        if (!paired[i]) {
            changed.push_back(&shown[i]);
        }
    }
    return changed;
}

}  // namespace korvanto
