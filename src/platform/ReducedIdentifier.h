// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The identifier handed to ICU when it loads locale data. ICU keeps what it
// loads for every distinct identifier it is given as long as the process
// lives, so callers that pass distinct variants, private-use subtags or
// keywords ("fr-v000001", "en-x-a1", "de-u-ca-xyz") would make it grow
// without bound. The reduced identifier names the data ICU actually loads.
#ifndef TONGWELL_PLATFORM_REDUCEDIDENTIFIER_H_
#define TONGWELL_PLATFORM_REDUCEDIDENTIFIER_H_

#include <span>
#include <string>
#include <string_view>

namespace tongwell::platform {

// What ICU loads data for, each use with its own keywords kept.
enum class IcuDataUse {
  kDisplayNames,    // language, script and region names: no keyword
  kDatePatterns,    // the pattern generator: calendar, hour cycle, region override
  kNumberFormat,    // decimal numbers: numbering system
  kNumberingSystem  // the numbering system itself
};

// The keywords (in ICU's form: "calendar", "hours", "rg") that can change
// the answers of `use`.
std::span<const std::string_view> keywordsKeptFor(IcuDataUse use);

// The ICU identifier of `identifier` (either form) with only what changes
// ICU's data for `use`: language, script and region; the variant only when
// ICU has data for the locale with it ("ca_ES_VALENCIA"); and of the keywords
// only those keywordsKeptFor(use) names, a value ICU does not know becoming
// one unknown value that ICU treats alike. For names, the locale is the
// nearest of its fallback chain that ICU holds data for, where ICU reads
// them ("fr" for "fr-Abcd-NNN"), or one language without data standing for
// all such; for the other uses, a script or region ICU does not know becomes
// one that stands for them all, the region still deciding what regions
// decide. An identifier that icuIdentifier refuses is returned unchanged.
std::string reducedIcuIdentifier(std::string_view identifier, IcuDataUse use);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_REDUCEDIDENTIFIER_H_
