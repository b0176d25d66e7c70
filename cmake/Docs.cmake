# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# The API reference, when Doxygen is there: cmake --build build --target tongwell_docs
# writes it to build/docs/html (warnings are errors).
find_program(TONGWELL_DOXYGEN doxygen)
if(TONGWELL_DOXYGEN)
  add_custom_target(tongwell_docs
    COMMAND ${CMAKE_COMMAND} -E env TONGWELL_VERSION=${PROJECT_VERSION} TONGWELL_DOCS_OUTPUT=${PROJECT_BINARY_DIR}/docs
            TONGWELL_GENERATED_INCLUDE_DIR=${TONGWELL_GENERATED_INCLUDE_DIR}/tongwell
            ${TONGWELL_DOXYGEN} docs/Doxyfile
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Writing the API reference to ${PROJECT_BINARY_DIR}/docs")
endif()
