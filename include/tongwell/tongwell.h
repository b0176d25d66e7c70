// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The umbrella header: everything the library offers.
#ifndef TONGWELL_TONGWELL_H_
#define TONGWELL_TONGWELL_H_

#include "tongwell/Bundle.h"
#include "tongwell/Codes.h"
#include "tongwell/DeviceLanguages.h"
#include "tongwell/DisplayNames.h"
#include "tongwell/LQLanguageCarousel.h"
#include "tongwell/LQLanguageCarouselItem.h"
#include "tongwell/LQUtilities.h"
#include "tongwell/LanguageChoices.h"
#include "tongwell/LanguageIdentifiers.h"
#include "tongwell/LanguageMatcher.h"
#include "tongwell/Locale.h"
#include "tongwell/Negotiation.h"
#include "tongwell/RegionSubdivisions.h"
#include "tongwell/TongwellExtensions.h"
#include "tongwell/Version.h"
#include "tongwell/types.h"

#endif  // TONGWELL_TONGWELL_H_
