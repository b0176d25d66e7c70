// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <tongwell/LanguageMatcher.h>
#include <tongwell/Negotiation.h>
#include <tongwell/TongwellExtensions.h>

#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace tongwell {
namespace {

// Negotiates each row of a table twice, through negotiateLanguage and through a LanguageMatcher
// built over the same list, and both must give the same language, preference, index and kind of
// match. Where the two are comparable, the answer is also held against TongwellExtensions' list of
// matched languages. The rule behind the rows is that preferences are tried in order and the first
// one served decides, even if a later one would match more closely. The tests after the table
// cover Accept-Language headers, moved-from matchers, long lists and the names of the match kinds.
struct NegotiationCase {
  // Printed when a check fails and also used to build the test's name, so it should tell the rows
  // apart.
  const char* what;
  // Order matters: without a default language, the first readable entry is the answer when nothing
  // matches, as "ru" is for a reader of sr-Cyrl. The served entry comes back as spelled here, so
  // he-IT gets "iw" and not "he".
  std::vector<std::string> available;
  // Most wanted first. Entries that cannot be read still count towards the index: in {"\xff",
  // "de-AT"} the match is reported at index 1.
  std::vector<std::string> preferred;
  // The default language, then the weakest kind of match to accept. Rows that leave the minimum
  // out accept matches down to Related.
  NegotiationOptions options;
  // Holds the language, the preference it serves, that preference's index and the kind. With kind
  // Default the preference and index are absent, unless a "*" was reached, which is then reported
  // with its own index.
  Negotiation expected;
};

class NegotiateLanguageTest : public ::testing::TestWithParam<NegotiationCase> {};

TEST_P(NegotiateLanguageTest, ServesTheFirstServedPreference) {
  const NegotiationCase& c = GetParam();
  const Negotiation negotiation = negotiateLanguage(c.available, c.preferred, c.options);
  EXPECT_EQ(negotiation, c.expected) << c.what << ": got " << negotiation.language << " as "
                                     << matchKindName(negotiation.kind);
  // A kept matcher over the list negotiates alike.
  EXPECT_EQ(LanguageMatcher(c.available).negotiate(c.preferred, c.options), c.expected) << c.what;
  // Whatever a preference is served by in the same language, the list of
  // matched languages names it first. Negotiation also serves related
  // languages and private-use tags, which the list leaves out.
  const bool privateUse = negotiation.preference && (negotiation.preference->rfind("x-", 0) == 0 ||
                                                     negotiation.preference->rfind("X-", 0) == 0);
  // A Default answer may have no preferenceIndex, and the block below dereferences it. The list of
  // matched languages is asked without a minimum, so rows that raise the minimum are not compared
  // with it.
  if (negotiation.kind != MatchKind::Default && negotiation.kind != MatchKind::Related && !privateUse &&
      c.options.minimum == MatchKind::Related) {
    // Preferences before the served one are cut off, so that the list begins with the one
    // negotiation chose. For {"ja", "en-GB"} served at index 1, only "en-GB" is passed.
    const StringList matched = TongwellExtensions::matchedLanguagesFromAvailableLanguages(
        c.available,
        StringList(c.preferred.begin() + static_cast<long>(*negotiation.preferenceIndex), c.preferred.end()));
    // Ends the test for this row on an empty list, because front() below would be undefined.
    ASSERT_FALSE(matched.empty()) << c.what;
    EXPECT_EQ(matched.front(), negotiation.language) << c.what;
  }
}

// Sets the default language and leaves the minimum as it is. It shows in rows where the default is
// not the first available: a reader of "es" offered {"fr", "en"} gets "en", not "fr". The default
// need not be available at all, since the wildcard row offers only "fr" and "de" and still answers
// "en".
const NegotiationOptions kDefaultEnglish{"en"};

// The kinds tell how far the served language is from the one asked for. "en" for en-US is Exact,
// because the United States is the likely region of plain English, but for en-SG it is Region.
// Region also needs the same script: zh-HK passes over zh-CN and takes zh-TW, both being
// Traditional. sr-Latn for sr-Cyrl is Script, and "no" for nb-NO is Related. Raising the minimum
// turns a weaker match into none, so the next preference is tried, and the default follows when
// none is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, NegotiateLanguageTest,
    ::testing::Values(
        // Codes the matcher treats as one language, and languages its data
        // lets serve another.
        NegotiationCase{"a deprecated code serves its replacement",
                        {"zh-CN", "zh-TW", "iw"},
                        {"he-IT"},
                        {},
                        {"iw", "he-IT", 0, MatchKind::Region}},
        NegotiationCase{"a legacy code is its replacement",
                        {"en", "fil", "ro", "nn"},
                        {"tl"},
                        {},
                        {"fil", "tl", 0, MatchKind::Exact}},
        NegotiationCase{"a macrolanguage code is its language",
                        {"nl", "zh", "en-GB", "no"},
                        {"cmn", "en-US"},
                        {},
                        {"zh", "cmn", 0, MatchKind::Exact}},
        NegotiationCase{"sh is Serbian in Latin",
                        {"sr-Cyrl", "sr-Latn", "ro", "ro-MD"},
                        {"sh"},
                        {},
                        {"sr-Latn", "sh", 0, MatchKind::Exact}},
        NegotiationCase{"Swiss German readers read German",
                        {"de"},
                        {"gsw"},
                        kDefaultEnglish,
                        {"de", "gsw", 0, MatchKind::Related}},
        NegotiationCase{
            "Nynorsk serves Bokmal", {"en", "nn"}, {"nb"}, {}, {"nn", "nb", 0, MatchKind::Related}},
        NegotiationCase{"a related language is refused below the minimum",
                        {"en", "nb"},
                        {"nn"},
                        NegotiationOptions{"", MatchKind::Region},
                        {"en", std::nullopt, std::nullopt, MatchKind::Default}},
        NegotiationCase{"a private-use tag matches itself",
                        {"fr", "x-bork", "en-Latn-US"},
                        {"X-Bork"},
                        {},
                        {"x-bork", "X-Bork", 0, MatchKind::Exact}},
        NegotiationCase{"a region served by its language",
                        {"en", "fr", "de-DE"},
                        {"fr-CH", "fr", "en"},
                        {},
                        {"fr", "fr-CH", 0, MatchKind::Region}},
        NegotiationCase{"the likely region is exact",
                        {"en", "fr"},
                        {"en-US", "en"},
                        {},
                        {"en", "en-US", 0, MatchKind::Exact}},
        NegotiationCase{"the first preference decides though a later one is closer",
                        {"en", "ms"},
                        {"en-SG", "zh-Hant-HK", "ms-SG"},
                        {},
                        {"en", "en-SG", 0, MatchKind::Region}},
        NegotiationCase{"Norwegian Bokmal served by Norwegian",
                        {"no", "da"},
                        {"nb-NO"},
                        {},
                        {"no", "nb-NO", 0, MatchKind::Related}},
        NegotiationCase{"Hong Kong served by Traditional Chinese",
                        {"zh-CN", "zh-TW", "en"},
                        {"zh-HK"},
                        {},
                        {"zh-TW", "zh-HK", 0, MatchKind::Region}},
        NegotiationCase{"Latin American Spanish served by Spanish",
                        {"es", "en"},
                        {"es-419"},
                        {},
                        {"es", "es-419", 0, MatchKind::Region}},
        NegotiationCase{"another script of the language",
                        {"sr-Latn", "en"},
                        {"sr-Cyrl"},
                        {},
                        {"sr-Latn", "sr-Cyrl", 0, MatchKind::Script}},
        NegotiationCase{"an unserved preference passed over",
                        {"fr", "en"},
                        {"ja", "en-GB"},
                        {},
                        {"en", "en-GB", 1, MatchKind::Region}},
        NegotiationCase{"nothing served gives the default",
                        {"fr", "en"},
                        {"es"},
                        kDefaultEnglish,
                        {"en", {}, {}, MatchKind::Default}},
        NegotiationCase{"Serbian is not served by Russian",
                        {"ru", "en"},
                        {"sr-Cyrl"},
                        kDefaultEnglish,
                        {"en", {}, {}, MatchKind::Default}},
        NegotiationCase{"without a default, the first available",
                        {"ru", "en"},
                        {"sr-Cyrl"},
                        {},
                        {"ru", {}, {}, MatchKind::Default}},
        NegotiationCase{"a match below the minimum counts as none",
                        {"no", "da", "en"},
                        {"nb-NO"},
                        {"en", MatchKind::Region},
                        {"en", {}, {}, MatchKind::Default}},
        NegotiationCase{"a later preference meets the minimum",
                        {"no", "en"},
                        {"nb", "en-GB"},
                        {"", MatchKind::Region},
                        {"en", "en-GB", 1, MatchKind::Region}},
        NegotiationCase{"only exact matches",
                        {"fr", "en-US"},
                        {"fr-CA", "en"},
                        {"", MatchKind::Exact},
                        {"en-US", "en", 1, MatchKind::Exact}},
        NegotiationCase{"the wildcard accepts the default",
                        {"fr", "de"},
                        {"ja", "*", "de"},
                        kDefaultEnglish,
                        {"en", "*", 1, MatchKind::Default}},
        NegotiationCase{"unreadable entries are passed over",
                        {"", "en-", "\xff", "de"},
                        {"\xff", "de-AT"},
                        {},
                        {"de", "de-AT", 1, MatchKind::Region}},
        NegotiationCase{"the placeholder of no language is never served",
                        {"fr"},
                        {"zxx-MA"},
                        {},
                        {"fr", {}, {}, MatchKind::Default}},
        NegotiationCase{"no linguistic content when it is available",
                        {"fr", "zxx"},
                        {"zxx"},
                        {},
                        {"zxx", "zxx", 0, MatchKind::Exact}},
        NegotiationCase{"no preferences", {"fr", "de"}, {}, {}, {"fr", {}, {}, MatchKind::Default}},
        NegotiationCase{
            "nothing available and no default", {}, {"en"}, {}, {"", {}, {}, MatchKind::Default}}),
    [](const ::testing::TestParamInfo<NegotiationCase>& info) {
      // The descriptions contain spaces and hyphens, which GoogleTest does not allow in test
      // names, so the name is made from the index and the text.
      return testing::caseName(info.index, info.param.what);
    });

// The reported index counts ranges after sorting by weight, not by their place in the header.
TEST(NegotiateAcceptLanguageTest, ReadsTheHeaderInWeightOrder) {
  const std::vector<std::string> available{"en", "fr", "de-DE"};
  EXPECT_EQ(negotiateLanguage(available, "fr-CH, fr;q=0.9, en;q=0.8"),
            (Negotiation{"fr", "fr-CH", 0, MatchKind::Region}));
  // ms-SG has a close match in "ms", but en-SG weighs more and "en" already serves it, so the
  // later ranges are not reached.
  EXPECT_EQ(
      negotiateLanguage(std::vector<std::string>{"en", "ms"}, "en-SG;q=1.0, zh-Hant-HK;q=0.9, ms-SG;q=0.8"),
      (Negotiation{"en", "en-SG", 0, MatchKind::Region}));
  // "de" is second in the header but sorts first by weight, hence index 0. Germany is the likely
  // region of German, which makes de-DE an Exact match.
  EXPECT_EQ(negotiateLanguage(available, "ja;q=0.1, de"), (Negotiation{"de-DE", "de", 0, MatchKind::Exact}));
  // Nothing serves "ja", so the wildcard at index 1 is reached and accepts the default given in
  // the options, not the first available "en".
  EXPECT_EQ(negotiateLanguage(available, "ja, *;q=0.5", {"fr"}),
            (Negotiation{"fr", "*", 1, MatchKind::Default}));
  // No range can be read from these bytes, which is the same as having no preferences: the first
  // available language is the answer.
  EXPECT_EQ(negotiateLanguage(available, "\xff\xfe;;,"), (Negotiation{"en", {}, {}, MatchKind::Default}));
  // The wildcard stands for the languages no other range names: a named
  // range of the same weight is tried first, a weightier wildcard still wins.
  const std::vector<std::string> spanishEnglish{"es", "en"};
  // Both ranges weigh 1, and "en" keeps index 1 although it is tried before the "*" at index 0.
  // Taking them strictly in order would give "es", the first available. A plain list of
  // preferences has no weights, so there a "*" decides where it stands, as the table's wildcard
  // row shows.
  EXPECT_EQ(negotiateLanguage(spanishEnglish, "*, en"), (Negotiation{"en", "en", 1, MatchKind::Exact}));
  // With no default in the options, the wildcard accepts the first available language, so the
  // order of spanishEnglish gives "es".
  EXPECT_EQ(negotiateLanguage(spanishEnglish, "*, en;q=0.5"),
            (Negotiation{"es", "*", 0, MatchKind::Default}));
}

TEST(NegotiateAcceptLanguageTest, AKeptMatcherReadsTheHeaderAlike) {
  // The list is a temporary that ends with this statement, so the calls below work from what the
  // matcher holds itself.
  const LanguageMatcher matcher(StringList{"en", "fr", "de-DE"});
  EXPECT_EQ(matcher.negotiate("fr-CH, fr;q=0.9, en;q=0.8"),
            (Negotiation{"fr", "fr-CH", 0, MatchKind::Region}));
  // Options are passed with each call and not to the constructor, so one matcher can answer with
  // different defaults.
  EXPECT_EQ(matcher.negotiate("ja, *;q=0.5", {"fr"}), (Negotiation{"fr", "*", 1, MatchKind::Default}));
  // An empty header gives no ranges, so the matcher falls back to the first entry of its own list.
  EXPECT_EQ(matcher.negotiate(""), (Negotiation{"en", {}, {}, MatchKind::Default}));
  // A matcher moved from serves nothing and gives the default.
  LanguageMatcher moved = matcher;
  // The move is made from a copy, which leaves matcher itself as it was.
  const LanguageMatcher taken = std::move(moved);
  // "fr" was in the list before the move. Getting "de" instead, the default from the options,
  // shows that the list has gone and that the call is still allowed.
  EXPECT_EQ(moved.negotiate("fr", {"de"}), (Negotiation{"de", {}, {}, MatchKind::Default}));
  EXPECT_EQ(taken.negotiate("fr").language, "fr");
}

// Lists of every length take the same path: around the lengths where lists
// once stopped being kept, and longer than the process keeps, the served
// entry is the one a kept matcher over the same list serves.
TEST(NegotiateLanguageTest, AnyListLengthNegotiatesAlike) {
  // Nothing in the lists below serves sw-TZ, so pt-PT at index 1 decides. de-CH could be served by
  // "de" but comes too late, although "de" stands before "pt-BR" in the list.
  const std::vector<std::string> preferred{"sw-TZ", "pt-PT", "de-CH"};
  for (size_t length : {size_t{62}, size_t{63}, size_t{64}, size_t{65}, size_t{3000}}) {
    std::vector<std::string> available;
    // Stops two short of the length to leave room for "de" and "pt-BR": a length of 62 gets 60
    // fillers, ja-x-n0 to ja-x-n59. The number makes each entry different, and as Japanese they
    // serve none of the preferences. The useful entries stand last, so an answer that ignored the
    // end of a long list would fail.
    for (size_t i = 0; available.size() + 2 < length; ++i) available.push_back("ja-x-n" + std::to_string(i));
    available.push_back("de");
    available.push_back("pt-BR");
    const Negotiation expected{"pt-BR", "pt-PT", 1, MatchKind::Region};
    EXPECT_EQ(negotiateLanguage(available, preferred), expected) << length;
    // The second call gets an equal list and must answer the same, whether or not anything was
    // kept from the first.
    EXPECT_EQ(negotiateLanguage(available, preferred), expected) << length << ", asked again";
    EXPECT_EQ(LanguageMatcher(available).negotiate(preferred), expected) << length;
  }
}

TEST(MatchKindNameTest, NamesRoundTrip) {
  // Every kind is listed by hand, so a new one has to be added here to be checked.
  for (MatchKind kind :
       {MatchKind::Exact, MatchKind::Region, MatchKind::Script, MatchKind::Related, MatchKind::Default})
    EXPECT_EQ(matchKindFromName(matchKindName(kind)), kind);
  // Names are matched by case: "Exact" is refused, and an unknown name gives nullopt rather than
  // falling back to a kind such as Default.
  EXPECT_EQ(matchKindFromName("Exact"), std::nullopt);
  EXPECT_EQ(matchKindFromName(""), std::nullopt);
}

}  // namespace
}  // namespace tongwell
