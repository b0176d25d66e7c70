// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The keys of the global preference store and the language that stands in
// when no source names one.
#ifndef TONGWELL_PLATFORM_PREFERENCEKEYS_H_
#define TONGWELL_PLATFORM_PREFERENCEKEYS_H_

#include <string_view>

namespace tongwell::platform {

// The user's language list, most preferred first.
inline constexpr std::string_view kLanguagesKey = "FerrowLanguages";
// The languages the system itself is localized into.
inline constexpr std::string_view kSystemLanguagesKey = "SystemLanguages";
// The device's language, a single identifier.
inline constexpr std::string_view kDeviceLanguageKey = "DeviceLanguage";
// The names of the device's capabilities ("marigold").
inline constexpr std::string_view kDeviceCapabilitiesKey = "DeviceCapabilities";

// The language and locale used when nothing else names one.
inline constexpr std::string_view kBackstopLanguage = "en-US";
inline constexpr std::string_view kBackstopLocale = "en_US";

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_PREFERENCEKEYS_H_
