// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The baseline of ToolStartBench: the smallest ICU program that answers what
// `tongwell normalize en` answers, the canonical form of "en" as a language
// tag in JSON, on a line of its own.
#include <unicode/locid.h>

#include <cstdio>
#include <string>

int main() {
  UErrorCode status = U_ZERO_ERROR;
  const std::string tag = icu::Locale::createCanonical("en").toLanguageTag<std::string>(status);
  if (U_FAILURE(status)) return 1;
  std::printf("\"%s\"\n", tag.c_str());
  return 0;
}
