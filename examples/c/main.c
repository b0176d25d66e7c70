// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/* A C program using the library: each line is a call and its answer, in the
   form the other consumers (Go, Rust) print too, so that a test can compare
   all of them with the C++ API's answers. */
#include <stdio.h>
#include <tongwell/tongwell_c.h>

// Takes ownership of `text`: it is printed first and then released, so the caller must not use or
// free it afterwards. NULL is replaced before printf, because passing NULL to %s is undefined.
static void print_text(const char* call, char* text) {
  printf("%s\t%s\n", call, text != NULL ? text : "(null)");
  tw_free(text);
}

// The struct arrives by value, so releasing this copy's storage ends the life of the caller's too;
// pass a fresh result and drop it.
static void print_list(const char* call, tw_strings list) {
  size_t i;
  printf("%s\t", call);
  // The marker keeps an absent list distinct from an empty one, which leaves nothing after the
  // tab.
  if (list.absent) printf("(absent)");
  for (i = 0; i < list.count; ++i) printf("%s%s", i > 0 ? "," : "", list.items[i]);
  printf("\n");
  tw_strings_free(&list);
}

// Releases the negotiation once its strings are printed, so call it once per result.
static void print_negotiation(const char* call, tw_negotiation negotiation) {
  printf("%s\t%s,%s,%ld,%s\n", call, negotiation.language != NULL ? negotiation.language : "(null)",
         negotiation.preference != NULL ? negotiation.preference : "(null)", negotiation.preference_index,
         tw_match_kind_name(negotiation.kind));
  tw_negotiation_free(&negotiation);
}

int main(void) {
  const char* available[] = {"en-GB", "fr-FR", "de"};
  const char* preferred[] = {"fr-CA", "en-US"};
  // The count must equal the length of `available`, since a C array carries none when passed.
  tw_matcher* matcher = tw_matcher_new(available, 3);

  print_text("display_name_for_language",
             tw_display_name_for_language("cmn-TW", "en", TW_CONTEXT_LIST_OR_MENU));
  print_text("display_name_for_region", tw_display_name_for_region("DE", "fr", TW_CONTEXT_LIST_OR_MENU, 0));
  print_text("normalize_language", tw_normalize_language("zh_Hant_TW"));
  print_text("add_likely_subtags", tw_add_likely_subtags("zh-TW"));
  print_text("base_language_from_language", tw_base_language_from_language("zh-TW"));
  print_list("matched_languages", tw_matched_languages(available, 3, preferred, 2));
  print_list("languages_for_region",
             tw_languages_for_region("CH", NULL, TW_THRESHOLD_MINIMUM, TW_FILTER_NONE));
  print_list("languages_for_region_absent",
             tw_languages_for_region(NULL, NULL, TW_THRESHOLD_ALL, TW_FILTER_NONE));
  // By weight the order is fr-CH (1 when no q is given), en (0.9), de (0.5), unlike the order
  // written.
  print_list("parse_accept_language", tw_parse_accept_language("de;q=0.5, fr-CH, en;q=0.9"));
  print_list("fallback_chain", tw_fallback_chain("pt-AO"));
  print_list("matcher_matched_languages", tw_matcher_matched_languages(matcher, preferred, 2));
  print_negotiation("matcher_negotiate",
                    tw_matcher_negotiate(matcher, "it, fr-CH;q=0.8", "en-GB", TW_MATCH_KIND_RELATED));
  print_negotiation("matcher_negotiate_default",
                    tw_matcher_negotiate(matcher, "ja", "en-GB", TW_MATCH_KIND_RELATED));
  printf("version\t%s\n", tw_version());
  // Comes after the last matcher call; the printed results were already released by the helpers.
  tw_matcher_free(matcher);
  return 0;
}
