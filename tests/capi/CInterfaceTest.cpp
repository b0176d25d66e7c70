// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The C interface against the C++ API it wraps: the same answers, NULL as
// absent, absent lists told apart from empty ones, and nothing that crashes
// or leaks on bad input (the suite also runs under AddressSanitizer with
// leak detection).
#include <gtest/gtest.h>
#include <tongwell/tongwell.h>
#include <tongwell/tongwell_c.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using tongwell::TongwellExtensions;

// Takes ownership of a C answer: the text is copied first and then released with tw_free, so a
// failed comparison in the caller cannot leak it. NULL becomes nullopt, which stays distinct from
// an empty string.
std::optional<std::string> taken(char* text) {
  if (text == nullptr) return std::nullopt;
  std::string result(text);
  tw_free(text);
  return result;
}

// The list counterpart: the strings are copied into the vector before tw_strings_free releases
// them. The absent flag alone decides between nullopt and a list, so a count of 0 without the flag
// gives an empty vector.
std::optional<std::vector<std::string>> taken(tw_strings list) {
  std::optional<std::vector<std::string>> result;
  if (!list.absent) result.emplace(list.items, list.items + list.count);
  tw_strings_free(&list);
  // tw_strings_free must also reset the struct it is given. Checking that here covers every list
  // that passes through this helper.
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.items, nullptr);
  return result;
}

// Must be defined before kArguments, which stores its c_str() pointer while the file's globals are
// initialized in order of definition.
const std::string kOverlong(100000, 'a');

// Arguments that every string function must survive: absent, empty,
// malformed, not UTF-8, overlong, and a few ordinary ones.
const std::vector<const char*> kArguments{
    nullptr, "",         "en-US",   "zh_Hant_TW", "cmn-TW",         "DE", "419", "und",
    "qaa",   "\xff\xfe", "en-\x80", "a b",        kOverlong.c_str()};

// The C++ answer for a C argument: NULL stands for absent.
template <typename Operation>
std::optional<std::string> orAbsent(const char* argument, Operation operation) {
  // The operation never sees NULL, so it may treat its argument as a C string without checking.
  if (argument == nullptr) return std::nullopt;
  return operation(argument);
}

// One C function paired with its C++ counterpart. The pointer that c returns is owned by the
// caller and goes through taken(); cpp gives the expected value for the same argument, with NULL
// included, so each lambda has to handle NULL itself or pass it to an operation that accepts it.
struct TextCase {
  const char* name;
  std::function<char*(const char*)> c;
  std::function<std::optional<std::string>(const char*)> cpp;
};

class CTextFunctions : public testing::TestWithParam<TextCase> {};

// Runs once per entry of kTextCases and feeds it every argument in turn. The trace names the
// argument in a failure message and is cut to 20 characters, or kOverlong would print all 100000.
TEST_P(CTextFunctions, AnswerAsTheCppOperation) {
  for (const char* argument : kArguments) {
    SCOPED_TRACE(argument == nullptr ? "(null)" : std::string(argument).substr(0, 20));
    // Both sides are optionals, so a C function that returns "" where C++ answers absent fails,
    // and so does the reverse.
    EXPECT_EQ(taken(GetParam().c(argument)), GetParam().cpp(argument));
  }
}

// Entries that hand the argument straight to TongwellExtensions rely on that API taking a null
// pointer as absent. The free functions of the tongwell namespace are wrapped instead, either by
// orAbsent or by replacing NULL with "". A new entry has to pick the variant that matches what its
// C function does on NULL.
const TextCase kTextCases[] = {
    {"exemplar", tw_exemplar_for_language,
     [](const char* a) { return TongwellExtensions::exemplarForLanguage(a); }},
    {"base_language", tw_base_language_from_language,
     [](const char* a) { return TongwellExtensions::baseLanguageFromLanguage(a); }},
    {"script_code", tw_script_code_from_language,
     [](const char* a) { return TongwellExtensions::scriptCodeFromLanguage(a); }},
    {"replace_region", [](const char* a) { return tw_language_from_language(a, "CA"); },
     [](const char* a) { return TongwellExtensions::languageFromLanguage(a, "CA"); }},
    {"exemplar_region", tw_exemplar_region_for_language,
     [](const char* a) { return TongwellExtensions::exemplarRegionForLanguage(a); }},
    {"continent", tw_containing_continent_of_region,
     [](const char* a) { return TongwellExtensions::containingContinentOfRegion(a); }},
    {"containing_region", tw_containing_region_of_region,
     [](const char* a) { return TongwellExtensions::containingRegionOfRegion(a); }},
    {"language_name",
     [](const char* a) { return tw_display_name_for_language(a, "de", TW_CONTEXT_LIST_OR_MENU); },
     [](const char* a) {
       return TongwellExtensions::displayNameForLanguage(a, "de", tongwell::DisplayNameContextListOrMenu);
     }},
    {"language_name_in", [](const char* a) { return tw_display_name_for_language("fr", a, 5); },
     [](const char* a) { return TongwellExtensions::displayNameForLanguage("fr", a, 5); }},
    {"region_name", [](const char* a) { return tw_display_name_for_region(a, "fr", 4, 1); },
     [](const char* a) { return TongwellExtensions::displayNameForRegion(a, "fr", 4, true); }},
    {"normalize", tw_normalize_language,
     [](const char* a) {
       // Here NULL in means NULL out: orAbsent expects absent without calling the C++ function.
       return orAbsent(a, [](const char* t) { return tongwell::normalizedLanguageIdentifier(t); });
     }},
    {"add_likely_subtags", tw_add_likely_subtags,
     [](const char* a) { return orAbsent(a, [](const char* t) { return tongwell::addLikelySubtags(t); }); }},
    {"minimize_subtags", tw_minimize_subtags,
     [](const char* a) { return orAbsent(a, [](const char* t) { return tongwell::minimizeSubtags(t); }); }},
    {"parent_locale", tw_parent_locale,
     [](const char* a) -> std::optional<std::string> {
       // Unlike the orAbsent cases, NULL is expected to act as the empty identifier, so the C
       // answer must equal the C++ answer for "".
       return tongwell::parentLocale(a == nullptr ? "" : a);
     }},
    {"language_name_at_length", [](const char* a) { return tw_language_display_name(a, "fr", 3, 1); },
     [](const char* a) {
       return orAbsent(a, [](const char* t) { return tongwell::languageDisplayName(t, "fr", 3, 1); });
     }},
    {"numbering_system", tw_numbering_system,
     [](const char* a) -> std::optional<std::string> {
       // The locale is built from "" for NULL, so tw_numbering_system must answer for an empty
       // locale and not report absent on its own.
       return TongwellExtensions::numberingSystem(tongwell::Locale(a == nullptr ? "" : a));
     }},
    {"localized_language", [](const char* a) { return tw_localized_string_for_language(a, "ja", 3, 1); },
     [](const char* a) {
       return TongwellExtensions::localizedStringForLanguage(tongwell::Locale(a == nullptr ? "" : a), "ja", 3,
                                                             1);
     }},
};

INSTANTIATE_TEST_SUITE_P(All, CTextFunctions, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                           // The name becomes the last part of the test name, as in
                           // All/CTextFunctions.AnswerAsTheCppOperation/exemplar. GoogleTest needs
                           // it to be unique and made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(CInterface, ListsAnswerAsTheCppOperations) {
  for (const char* argument : kArguments) {
    SCOPED_TRACE(argument == nullptr ? "(null)" : std::string(argument).substr(0, 20));
    // The C side uses the named constants and the C++ side the bare numbers 1 and 0, so the two
    // enumerations have to agree in value as well as in meaning.
    EXPECT_EQ(taken(tw_languages_for_region(argument, nullptr, TW_THRESHOLD_MINIMUM, TW_FILTER_NONE)),
              TongwellExtensions::languagesForRegion(argument, std::nullopt, 1, 0));
    EXPECT_EQ(taken(tw_related_languages(argument)),
              TongwellExtensions::relatedLanguagesForLanguage(argument));
    EXPECT_EQ(taken(tw_spoken_languages_for_language(argument)),
              TongwellExtensions::spokenLanguagesForLanguage(argument));
    EXPECT_EQ(taken(tw_regions_for_language(argument, TW_THRESHOLD_POPULAR)),
              TongwellExtensions::regionsForLanguage(argument, 2));
    // For NULL the expected value is an empty vector, not nullopt: the chain, the subdivisions and
    // the search below must return a list that is present but empty.
    EXPECT_EQ(taken(tw_fallback_chain(argument)),
              argument == nullptr ? std::vector<std::string>{} : tongwell::fallbackChain(argument));
    EXPECT_EQ(taken(tw_region_subdivisions(argument)),
              argument == nullptr ? std::vector<std::string>{} : tongwell::regionSubdivisions(argument));
    EXPECT_EQ(taken(tw_find_languages(argument, "en")),
              argument == nullptr ? std::vector<std::string>{} : tongwell::findLanguages(argument, "en"));
  }
}

TEST(CInterface, AbsentListsAreToldApartFromEmptyOnes) {
  // No region at all is the simplest way to an absent list: the flag is 1, and count and items are
  // still set, so a caller that ignores the flag reads zero entries.
  tw_strings absent = tw_languages_for_region(nullptr, nullptr, TW_THRESHOLD_ALL, TW_FILTER_NONE);
  EXPECT_EQ(absent.absent, 1);
  EXPECT_EQ(absent.count, 0u);
  EXPECT_EQ(absent.items, nullptr);
  // An absent list owns no items, yet it is freed like the others; callers need no special case.
  tw_strings_free(&absent);
  // Nothing available and nothing preferred is a valid question with an empty answer, so the flag
  // stays 0.
  tw_strings empty = tw_matched_languages(nullptr, 0, nullptr, 0);
  EXPECT_EQ(empty.absent, 0);
  EXPECT_EQ(empty.count, 0u);
  tw_strings_free(&empty);
}

TEST(CInterface, ListArgumentsSkipNullEntriesAndANullArray) {
  const char* available[] = {"en-GB", nullptr, "fr-FR"};
  const char* preferred[] = {nullptr, "fr-CA"};
  // The counts include the NULL entries: 3 and 2 are the array lengths, not the numbers of usable
  // strings. What remains is en-GB and fr-FR against fr-CA, which gives fr-FR.
  EXPECT_EQ(taken(tw_matched_languages(available, 3, preferred, 2)), (std::vector<std::string>{"fr-FR"}));
  // A NULL array counts as empty whatever its length says; reading the 5 claimed entries would
  // dereference NULL.
  EXPECT_EQ(taken(tw_matched_languages(nullptr, 5, preferred, 2)), std::vector<std::string>{});
  EXPECT_EQ(taken(tw_minimized_languages(nullptr, 3)),
            TongwellExtensions::minimizedLanguagesFromLanguages(std::vector<std::string>{}));
}

TEST(CInterface, SetsComeSorted) {
  auto supported = taken(tw_supported_languages());
  // Stops the test here if the list is absent, since the lines below dereference it.
  ASSERT_TRUE(supported);
  EXPECT_EQ(supported->size(), TongwellExtensions::supportedLanguages().size());
  // The C list promises ascending byte order, which std::string comparison checks.
  EXPECT_TRUE(std::is_sorted(supported->begin(), supported->end()));
}

TEST(CInterface, AKeptMatcherAnswersAsTheCppMatcher) {
  const std::vector<std::string> available{"en-GB", "fr", "de-CH", "zh-Hant"};
  const char* availableC[] = {"en-GB", "fr", "de-CH", "zh-Hant"};
  // The test owns the matcher until tw_matcher_free at the end; the calls in between borrow it.
  tw_matcher* matcher = tw_matcher_new(availableC, 4);
  ASSERT_NE(matcher, nullptr);
  const tongwell::LanguageMatcher cppMatcher(available);
  const char* preferred[] = {"zh-TW", "fr-CA"};
  EXPECT_EQ(taken(tw_matcher_matched_languages(matcher, preferred, 2)),
            cppMatcher.matchedLanguages(std::vector<std::string>{"zh-TW", "fr-CA"}));

  // A NULL header stands for an empty one, a NULL defaultLanguage for no default, and a minimum
  // above TW_MATCH_KIND_RELATED for the default minimum.
  struct Row {
    const char* header;
    const char* defaultLanguage;
    int minimum;
  };
  for (const Row& row :
       {Row{"fr-CH, de;q=0.5", nullptr, TW_MATCH_KIND_RELATED}, Row{"de-AT", "fr", TW_MATCH_KIND_EXACT},
        Row{"ja", "fr", TW_MATCH_KIND_RELATED}, Row{"", nullptr, TW_MATCH_KIND_RELATED},
        Row{nullptr, "en-GB", 99}, Row{"\xff, zh-HK;q=0.2", nullptr, TW_MATCH_KIND_REGION}}) {
    SCOPED_TRACE(row.header == nullptr ? "(null)" : row.header);
    tongwell::NegotiationOptions options;
    if (row.defaultLanguage != nullptr) options.defaultLanguage = row.defaultLanguage;
    // A number such as 99 has no C++ kind, so the options keep their own minimum and the C call
    // must give the same result. Smaller numbers are cast directly, which needs both enumerations
    // to share their values.
    if (row.minimum <= TW_MATCH_KIND_RELATED) options.minimum = static_cast<tongwell::MatchKind>(row.minimum);
    // The expected answer comes from the one-shot function over the same list, so the kept matcher
    // must also agree with a fresh negotiation, row after row.
    const tongwell::Negotiation expected =
        tongwell::negotiateLanguage(available, row.header == nullptr ? "" : row.header, options);
    tw_negotiation actual = tw_matcher_negotiate(matcher, row.header, row.defaultLanguage, row.minimum);
    EXPECT_EQ(actual.language, expected.language);
    EXPECT_EQ(actual.preference == nullptr ? std::nullopt : std::optional<std::string>(actual.preference),
              expected.preference);
    // C has no optional, so -1 marks an answer that no preference led to; 0 is a real index, the
    // first preference.
    EXPECT_EQ(actual.preference_index,
              expected.preferenceIndex ? static_cast<long>(*expected.preferenceIndex) : -1);
    EXPECT_EQ(actual.kind, static_cast<int>(expected.kind));
    // Freeing must also clear the pointers, which the next line checks on the language.
    tw_negotiation_free(&actual);
    EXPECT_EQ(actual.language, nullptr);
  }
  tw_matcher_free(matcher);
}

// Every free function has to accept NULL, and queries on a NULL matcher must return a value that
// can be read without a further check.
TEST(CInterface, NullObjectsGiveTheEmptyValue) {
  tw_free(nullptr);
  tw_strings_free(nullptr);
  tw_negotiation_free(nullptr);
  tw_language_choices_free(nullptr);
  tw_matcher_free(nullptr);
  EXPECT_EQ(taken(tw_matcher_matched_languages(nullptr, nullptr, 0)), std::vector<std::string>{});
  // Without a matcher not even the default "fr" is returned: the language is NULL and the index
  // -1.
  tw_negotiation none = tw_matcher_negotiate(nullptr, "en", "fr", TW_MATCH_KIND_RELATED);
  EXPECT_EQ(none.language, nullptr);
  EXPECT_EQ(none.preference_index, -1);
  // A number outside the known kinds gives NULL instead of a name.
  EXPECT_EQ(tw_match_kind_name(-1), nullptr);
  EXPECT_STREQ(tw_match_kind_name(TW_MATCH_KIND_REGION), "region");
}

TEST(CInterface, PickerEntriesAnswerAsTheCppOnes) {
  const char* languages[] = {"de", "fr", "zh-TW", "zh-CN"};
  const std::vector<tongwell::LanguageChoice> expected =
      tongwell::languageChoices(std::vector<std::string>{"de", "fr", "zh-TW", "zh-CN"}, "de");
  tw_language_choices choices = tw_language_choices_for(languages, 4, "de");
  // Has to be an ASSERT: the loop runs to choices.count and indexes expected with it, so a longer
  // C list would read past the end of the vector.
  ASSERT_EQ(choices.count, expected.size());
  for (size_t i = 0; i < choices.count; ++i) {
    EXPECT_EQ(choices.items[i].code, expected[i].code);
    EXPECT_EQ(choices.items[i].name, expected[i].name);
    EXPECT_EQ(choices.items[i].endonym, expected[i].endonym);
    // The C struct carries the flag as an int, exactly 1 or 0.
    EXPECT_EQ(choices.items[i].code_only, expected[i].codeOnly ? 1 : 0);
  }
  tw_language_choices_free(&choices);
  EXPECT_EQ(choices.count, 0u);
}

TEST(CInterface, VersionAndBackstops) {
  // A fixed text, so a version change has to be made here too.
  EXPECT_STREQ(tw_version(), "74.0");
  // string_view makes this a comparison of the characters, not of two pointers.
  EXPECT_EQ(std::string_view(tw_backstop_language()), LQBackstopLanguage);
  EXPECT_EQ(std::string_view(tw_backstop_locale()), LQBackstopLocale);
}

}  // namespace
