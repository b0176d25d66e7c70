# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# The release and ABI versions reach the code through one generated public
# header, tongwell/VersionMacros.h, made from project() and
# TONGWELL_ABI_VERSION; the symbol version script takes the ABI version too.
set(TONGWELL_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionMacros.h.in
               ${TONGWELL_GENERATED_INCLUDE_DIR}/tongwell/VersionMacros.h @ONLY)
