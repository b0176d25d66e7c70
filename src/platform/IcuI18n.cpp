// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/IcuI18n.h"

#include <dlfcn.h>
#include <unicode/uvernum.h>

#include <type_traits>

// The text of a macro's expansion: ICU's renamed function names
// ("uregion_getRegionFromCode_72") and its major version.
#define TONGWELL_ICU_I18N_TEXT_(value) #value
#define TONGWELL_ICU_I18N_TEXT(value) TONGWELL_ICU_I18N_TEXT_(value)

namespace tongwell::platform {
namespace {

void markUnavailable(UErrorCode* status) {
  if (status != nullptr && U_SUCCESS(*status)) *status = U_MISSING_RESOURCE_ERROR;
}
template <typename Argument>
void markUnavailable(Argument) {}

// What a function answers when the library is not there.
template <typename Function>
struct StandIn;
template <typename Result, typename... Arguments>
struct StandIn<Result (*)(Arguments...)> {
  static Result call(Arguments... arguments) {
    (markUnavailable(arguments), ...);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }
};

IcuI18n standIns() {
  IcuI18n functions{};
#define TONGWELL_ICU_I18N_STAND_IN(function) functions.function = &StandIn<decltype(&::function)>::call;
  TONGWELL_ICU_I18N_FUNCTIONS(TONGWELL_ICU_I18N_STAND_IN)
#undef TONGWELL_ICU_I18N_STAND_IN
  functions.loaded = false;
  return functions;
}

// Fills `functions` from `library`; false when one of them is missing.
bool resolve(void* library, IcuI18n& functions) {
  bool complete = true;
#define TONGWELL_ICU_I18N_RESOLVE(function)                                                      \
  functions.function =                                                                           \
      reinterpret_cast<decltype(&::function)>(dlsym(library, TONGWELL_ICU_I18N_TEXT(function))); \
  complete = complete && functions.function != nullptr;
  TONGWELL_ICU_I18N_FUNCTIONS(TONGWELL_ICU_I18N_RESOLVE)
#undef TONGWELL_ICU_I18N_RESOLVE
  return complete;
}

}  // namespace

const char* icuI18nFileName() noexcept {
  return "libicui18n.so." TONGWELL_ICU_I18N_TEXT(U_ICU_VERSION_MAJOR_NUM);
}

IcuI18n loadIcuI18n(const char* fileName) noexcept {
  // Local: the library's symbols serve these pointers only, and ICU's
  // common library, which it needs, is the one already loaded.
  void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return standIns();
  IcuI18n functions{};
  if (!resolve(library, functions)) {
    dlclose(library);
    return standIns();
  }
  functions.loaded = true;
  return functions;
}

const IcuI18n& icuI18n() noexcept {
  static const IcuI18n functions = loadIcuI18n(icuI18nFileName());
  return functions;
}

}  // namespace tongwell::platform
