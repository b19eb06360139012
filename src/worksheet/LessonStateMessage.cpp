// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/LessonStateMessage.h"

namespace korvanto {

// Turns an error from reading a lesson state into one sentence in the asked language. The error's
// kind picks the catalogue text, and the error's key and value fill its places; on the command
// line the key carries its dashes, so `shape` is quoted as `--shape`.
std::string LessonStateMessage(const LessonStateError& error, StateTextForm form,
                               Language language) {
    using Kind = LessonStateError::Kind;
    const std::string key = (form == StateTextForm::CommandLine ? "--" : "") + error.key;
    const auto say = [&](TextId id) { return FillIn(Text(language, id), {key, error.value}); };
    switch (error.kind) {
        case Kind::TooLong:
            // The limit quoted depends on the form: an address is measured as a whole text, a
            // command line by the single value.
            return FillIn(Text(language, TextId::StateTooLong),
                          {std::to_string(form == StateTextForm::Address ? kMaxLessonStateText
                                                                         : kMaxLessonStateValue)});
        case Kind::NotAnItem:
            return FillIn(Text(language, TextId::StateNotAnItem), {error.value});
        case Kind::UnknownKey:
            return FillIn(Text(language, TextId::StateUnknownKey), {key});
        case Kind::RepeatedKey:
            return say(TextId::StateRepeatedKey);
        case Kind::BadShape:
            return say(TextId::StateBadShape);
        case Kind::BadStep:
            return say(TextId::StateBadStep);
        case Kind::BadTrail:
            return say(TextId::StateBadTrail);
        case Kind::RepeatedTrail:
            return say(TextId::StateRepeatedTrail);
    }
    return say(TextId::StateNotAnItem);
}

}  // namespace korvanto
