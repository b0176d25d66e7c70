// Calls every operation of the library once, then ends the process without
// running static destructors, so that heaptrack reports what the library and
// ICU still hold as "leaked": the process-wide structures that a long-running
// caller keeps. scripts/bench runs it and splits that figure between ICU's own
// data and caches and the library's structures.
#include <unistd.h>

#include <cstdio>

#include "tongwell/TongwellExtensions.h"

namespace {

template <typename T>
void keep(const T& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace

int main() {
  using tongwell::TongwellExtensions;

  keep(TongwellExtensions::supportedLanguages());
  keep(TongwellExtensions::exemplarForLanguage("ja"));
  keep(TongwellExtensions::exemplarForLanguage("de_AT"));

  const tongwell::Locale german("de_DE");
  keep(TongwellExtensions::displayNameForLanguage("fr", "en", tongwell::DisplayNameContextListOrMenu));
  keep(TongwellExtensions::displayNameForLanguage("cmn-TW", "en", tongwell::DisplayNameContextListOrMenu));
  keep(TongwellExtensions::displayNameForLanguage(german, "ja", "", tongwell::DisplayNameContextListOrMenu));
  keep(TongwellExtensions::localizedStringForLanguage(
      german, "ja", tongwell::DisplayNameContextMiddleOfSentence, tongwell::DisplayNameLengthShort));
  keep(TongwellExtensions::localizedStringForLanguage(german, "ko",
                                                      tongwell::DisplayNameContextMiddleOfSentence));
  keep(TongwellExtensions::displayNameForRegion("US", "fr", tongwell::DisplayNameContextListOrMenu, false));
  keep(TongwellExtensions::displayNameForRegion(german, "JP", "", tongwell::DisplayNameContextListOrMenu,
                                                true));
  keep(TongwellExtensions::localizedStringForRegion(german, "CH",
                                                    tongwell::DisplayNameContextMiddleOfSentence, false));

  std::fflush(nullptr);
  _exit(0);
}
