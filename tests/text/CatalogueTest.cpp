// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text/Catalogue.h"
#include "text/LanguageChoice.h"

namespace korvanto {
namespace {

// Checks the catalogue of texts and the choice of a language from it. The catalogue tests walk
// every language and text by index, compare the Japanese captions word for word, and try the
// filling of placeholders. The choice tests feed in lists of system languages with a learner's
// choice and compare the resulting code. This helper and the next one dereference the lookup
// directly, so both codes must be in the catalogue.
Language Japanese() {
    return *Language::OfCode("ja");
}

Language English() {
    return *Language::OfCode("en");
}

// The %n a text leaves to be filled in.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> found;
    // Comparing i + 1 with the size keeps an empty text from wrapping round, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Only a digit from 1 to 9 counts: "%1 of %2, %1" gives {1, 2}, and the sign ending "100%"
        // gives nothing.
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            found.insert(text[i + 1]);
        }
    }
    return found;
}

TEST(Catalogue, JapaneseIsTheDefaultAndEnglishIsThere) {
    EXPECT_EQ(Language::Default().code(), "ja");
    // The default language must stay first in the index order.
    EXPECT_EQ(Language::At(0), Language::Default());
    EXPECT_TRUE(Language::OfCode("en").has_value());
    EXPECT_FALSE(Language::OfCode("de").has_value());
    EXPECT_FALSE(Language::OfCode("").has_value());
}

TEST(Catalogue, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    for (int l = 0; l < Language::Count(); ++l) {
        const Language language = Language::At(l);
        for (int t = 0; t < kTextCount; ++t) {
            // The cast relies on the TextId values running from 0 to kTextCount - 1 without gaps.
            const auto id = static_cast<TextId>(t);
            SCOPED_TRACE(std::string(language.code()) + " text " + std::to_string(t));
            EXPECT_FALSE(Text(language, id).empty());
            // Sets are compared, so a translation may reorder or repeat its placeholders but not
            // drop or add one.
            EXPECT_EQ(Placeholders(Text(language, id)),
                      Placeholders(Text(Language::Default(), id)));
        }
    }
}

TEST(Catalogue, JapaneseCaptionsAreTheLessonsOwn) {
    // The comparison is exact, down to character width: Label3 has a full-width Ａ where Check1_1
    // has a plain A, and Command4 a full-width １ where Option1_1 has plain digits.
    const std::vector<std::pair<TextId, std::string_view>> captions{
        {TextId::Label1, "扇形を直線にそってすべらないように転がしていきます。"},
        {TextId::Label2, "スピード　遅⇔速"},
        {TextId::Label3, "点Ａはドラッグし、扇形を変形することができます。"},
        {TextId::Command1, "扇形の決定"},
        {TextId::Command2, "最後まで転がす"},
        {TextId::Command3, "初期画面へ"},
        {TextId::Command4, "１回戻す"},
        {TextId::Command5, "１回転がす"},
        {TextId::Option1_0, "半円"},
        {TextId::Option1_1, "中心角120°"},
        {TextId::Option1_2, "中心角90°"},
        {TextId::Option1_3, "中心角60°"},
        {TextId::Check1_0, "点Oの軌跡"},
        {TextId::Check1_1, "点Aの軌跡"},
        {TextId::Check1_2, "点Bの軌跡"},
        {TextId::Check1_3, "点線表示"},
    };
    for (const auto& [id, caption] : captions) {
        EXPECT_EQ(Text(Japanese(), id), caption);
        // Catches an English entry left as a copy of the Japanese.
        EXPECT_NE(Text(English(), id), caption);
    }
}

TEST(Catalogue, FillInReplacesNumberedPlaceholdersOnce) {
    EXPECT_EQ(FillIn("korvanto %1\n%2\n", {"1.0.0", "Copyright"}), "korvanto 1.0.0\nCopyright\n");
    // The number picks the argument, not the order of appearance: %2 takes "b" although it comes
    // first.
    EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
    // An argument that itself holds %2 is not filled in again; a %n without argument stays.
    EXPECT_EQ(FillIn("'%1' %2 %3", {"%2", "x"}), "'%2' x %3");
    // A percent sign with no digit after it is ordinary text.
    EXPECT_EQ(FillIn("100%", {}), "100%");
}

TEST(LanguageChoice, FollowsTheFirstLanguageTheCatalogueHas) {
    struct Case {
        std::vector<std::string> uiLanguages;
        std::string chosen;
        std::string_view expected;
    };
    // Tags match by their language part, whatever the case, separator, region or encoding:
    // "EN_us.UTF-8" gives en. List order decides between known languages, and Japanese is the
    // result when none is known.
    const std::vector<Case> cases{
        {{"ja-JP", "ja-Jpan-JP", "ja"}, "", "ja"},
        {{"en-US", "en-Latn-US", "en"}, "", "en"},
        {{"C"}, "", "ja"},
        {{"POSIX"}, "", "ja"},
        {{}, "", "ja"},
        {{"de-DE", "de", "en-GB", "ja"}, "", "en"},  // the first the program has
        {{"fr-FR", "ja_JP.UTF-8", "en"}, "", "ja"},
        {{"EN_us.UTF-8"}, "", "en"},
        {{"de-DE"}, "", "ja"},
        // The learner's choice overrides the system's; an unknown choice does not.
        {{"ja-JP"}, "en", "en"},
        {{"en-US"}, "ja", "ja"},
        {{"en-US"}, "de", "en"},
        {{"C"}, "en", "en"},
    };
    for (const Case& c : cases) {
        // The check for an empty list matters, as one case has no languages and indexing it would
        // be undefined.
        SCOPED_TRACE(c.chosen + " over " + (c.uiLanguages.empty() ? "" : c.uiLanguages[0]));
        EXPECT_EQ(ChooseLanguage(c.uiLanguages, c.chosen).code(), c.expected);
    }
}

TEST(LanguageChoice, TheFallbackIsTheCallersWhereNothingMatches) {
    const std::vector<std::string> c{"C"};
    // English differs from the catalogue's default, so this passes only if the third argument is
    // used.
    EXPECT_EQ(ChooseLanguage(c, "", English()), English());
    const std::vector<std::string> japanese{"ja-JP"};
    // A match in the list still wins over the caller's fallback.
    EXPECT_EQ(ChooseLanguage(japanese, "", English()), Japanese());
}

}  // namespace
}  // namespace korvanto
