// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The duplicate merge of the carousel's queue building.
#ifndef TONGWELL_CAROUSEL_MERGEDDUPLICATES_H_
#define TONGWELL_CAROUSEL_MERGEDDUPLICATES_H_

#include "tongwell/LQLanguageCarousel.h"

namespace tongwell::internal {

// The items without duplicates, in input order. An item is a duplicate when
// an item kept before it has the same base language and equal data (two
// absent values are equal; an absent and a present value are not; present
// values compare with their own isEqual). The first of such items stays and
// the others are dropped whole; data is never combined. Null entries are
// dropped.
LQLanguageCarousel::ItemList itemsWithMergedDuplicates(const LQLanguageCarousel::ItemList& items);

}  // namespace tongwell::internal

#endif  // TONGWELL_CAROUSEL_MERGEDDUPLICATES_H_
