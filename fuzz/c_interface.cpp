// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The C interface with arbitrary bytes: every line of the input is a C
// string argument (no NUL inside, any other byte), the first byte selects
// the integer codes. Each result is released, so a leak is a finding.
#include <tongwell/tongwell_c.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

namespace fuzz = tongwell::fuzz;

void release(char* text) { tw_free(text); }
void release(tw_strings list) { tw_strings_free(&list); }
void release(tw_negotiation negotiation) { tw_negotiation_free(&negotiation); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const std::vector<std::string> fields = fuzz::lines(fuzz::asText(data, size), 8);
  std::vector<const char*> texts;
  for (const std::string& field : fields) texts.push_back(field.c_str());
  // A missing field is NULL, so absent arguments are driven too.
  auto text = [&](size_t i) { return i < texts.size() ? texts[i] : nullptr; };
  const int code = static_cast<int>(selector.integer(0, 3, -1));
  const int flag = selector.flag(3) ? 1 : 0;

  release(tw_normalize_language(text(0)));
  release(tw_add_likely_subtags(text(0)));
  release(tw_minimize_subtags(text(0)));
  release(tw_parent_locale(text(0)));
  release(tw_base_language_from_language(text(0)));
  release(tw_language_from_language(text(0), text(1)));
  release(tw_display_name_for_language(text(0), text(1), code));
  release(tw_display_name_for_region(text(1), text(0), code, flag));
  release(tw_localized_string_for_language(text(1), text(0), code, code));
  release(tw_numbering_system(text(0)));
  release(tw_languages_for_region(text(1), text(2), code, code));
  release(tw_fallback_chain(text(0)));
  release(tw_parse_accept_language(text(2)));
  release(tw_find_languages(text(0), text(1)));
  release(tw_matched_languages(texts.data(), texts.size() / 2, texts.data() + texts.size() / 2,
                               texts.size() - texts.size() / 2));
  release(tw_abbreviations_for_languages(texts.data(), texts.size(), flag));
  tw_matcher* matcher = tw_matcher_new(texts.data(), texts.size());
  release(tw_matcher_negotiate(matcher, text(2), text(3), code));
  release(tw_matcher_matched_languages(matcher, texts.data(), texts.size()));
  tw_matcher_free(matcher);
  return 0;
}
