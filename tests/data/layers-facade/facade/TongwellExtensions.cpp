// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The facade's source, which makes tongwell/TongwellExtensions.h the facade's.
#include "tongwell/TongwellExtensions.h"
