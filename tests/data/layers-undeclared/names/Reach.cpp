// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A names component that reaches into the languages layer, which names does
// not build on although it is declared before it, and into a public header
// implemented by the negotiation layer.
#include "languages/SystemLanguages.h"
#include "tongwell/Negotiation.h"
