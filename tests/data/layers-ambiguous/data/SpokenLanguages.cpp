// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The spoken-language table, named like the regions component below.
#include "data/SpokenLanguages.h"
