// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/IcuI18n.h"

namespace tongwell::platform {
namespace {

TEST(IcuI18n, LoadsTheLibraryOfTheBuildsIcuVersion) {
  EXPECT_EQ(std::string(icuI18nFileName()), "libicui18n.so." + std::to_string(U_ICU_VERSION_MAJOR_NUM));
  const IcuI18n& i18n = icuI18n();
  ASSERT_TRUE(i18n.loaded);
  EXPECT_EQ(&i18n, &icuI18n());
  UErrorCode status = U_ZERO_ERROR;
  const URegion* france = i18n.uregion_getRegionFromCode("FR", &status);
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_STREQ(i18n.uregion_getRegionCode(i18n.uregion_getContainingRegion(france)), "155");
  UCollator* collator = i18n.ucol_open("sv", &status);
  ASSERT_TRUE(U_SUCCESS(status));
  // Swedish sorts "ö" after "z".
  EXPECT_EQ(i18n.ucol_strcollUTF8(collator, "\xc3\xb6", 2, "z", 1, &status), UCOL_GREATER);
  i18n.ucol_close(collator);
}

// A library that cannot be opened, and one without the functions (ICU's
// common library), both give the stand-ins, which fail as ICU does.
TEST(IcuI18n, AnUnavailableLibraryGivesFailingStandIns) {
  const std::string common = "libicuuc.so." + std::to_string(U_ICU_VERSION_MAJOR_NUM);
  for (const char* fileName : {"libtongwell-absent.so.0", common.c_str()}) {
    const IcuI18n i18n = loadIcuI18n(fileName);
    EXPECT_FALSE(i18n.loaded) << fileName;
    UErrorCode status = U_ZERO_ERROR;
    EXPECT_EQ(i18n.uregion_getRegionFromCode("FR", &status), nullptr) << fileName;
    EXPECT_EQ(status, U_MISSING_RESOURCE_ERROR) << fileName;
    // An earlier failure is kept.
    status = U_ILLEGAL_ARGUMENT_ERROR;
    EXPECT_EQ(i18n.ucol_open("sv", &status), nullptr) << fileName;
    EXPECT_EQ(status, U_ILLEGAL_ARGUMENT_ERROR) << fileName;
    EXPECT_EQ(i18n.uregion_getRegionCode(nullptr), nullptr) << fileName;
    EXPECT_FALSE(i18n.unumsys_isAlgorithmic(nullptr)) << fileName;
    i18n.ucol_close(nullptr);
  }
}

}  // namespace
}  // namespace tongwell::platform
