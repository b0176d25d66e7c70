// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A host's own global constructors may call the library before any of the
// library's objects could have been initialized at run time, when both are
// linked into one program. These globals call operations that reach the
// preference store, the names and the matcher from a constructor of this
// test program; main() only checks what they saw.
#include <gtest/gtest.h>
#include <tongwell/TongwellExtensions.h>

#include <string>

#include "platform/Services.h"

namespace tongwell {
namespace {

struct CallsFromAGlobalConstructor {
  bool capability = true;
  OptionalString name;
  StringList matched;
  std::string deviceLanguage;

  CallsFromAGlobalConstructor() {
    capability = platform::services().deviceCapability("no-such-capability");
    name = TongwellExtensions::displayNameForLanguage("fr", "en", DisplayNameContextListOrMenu);
    matched = TongwellExtensions::matchedLanguagesFromAvailableLanguages(StringList{"en", "fr"},
                                                                         StringList{"fr-CH"});
    deviceLanguage = TongwellExtensions::deviceLanguage();
  }
};

const CallsFromAGlobalConstructor calls;

TEST(StaticInitialization, OperationsAnswerFromAHostGlobalConstructor) {
  EXPECT_FALSE(calls.capability);
  EXPECT_EQ(calls.name, "French");
  EXPECT_EQ(calls.matched, StringList{"fr"});
  EXPECT_FALSE(calls.deviceLanguage.empty());
}

}  // namespace
}  // namespace tongwell
