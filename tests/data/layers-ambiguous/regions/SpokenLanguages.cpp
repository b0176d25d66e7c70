// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A public header named after sources of two layers: which one implements it
// cannot be told from the names.
#include "tongwell/SpokenLanguages.h"
