// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The numbering systems of a locale and samples written in them.
#ifndef TONGWELL_PRESENTATION_NUMBERINGSYSTEMS_H_
#define TONGWELL_PRESENTATION_NUMBERINGSYSTEMS_H_

#include <string>

#include "tongwell/Locale.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The numbering system the receiver writes numbers in ("latn", "arab").
std::string numberingSystem(const Locale& receiver);

// The numbering systems offered for the receiver's language, its default first.
StringList availableNumberingSystems(const Locale& receiver);

// A sample of numbers written in `numberingSystem` for the receiver, short
// or long; empty when the system is absent or unknown.
std::string localizedStringForNumberingSystem(const Locale& receiver, StringArg numberingSystem,
                                              bool isShort);

}  // namespace tongwell::internal

#endif  // TONGWELL_PRESENTATION_NUMBERINGSYSTEMS_H_
