// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A languages component whose layer is declared as built on identifiers, which is built on languages.
#include "identifiers/Normalization.h"
