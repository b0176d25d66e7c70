# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# Installation, in the components that the Debian packages split it into:
#   Runtime      the shared library with its SONAME link
#   Development  the public headers, the SONAME-less link, a CMake package
#                (find_package(tongwell 74 CONFIG) gives tongwell::tongwell)
#                and a pkg-config file
#   Tool         the tool, its manual page and shell completions
#   Python       the Python package (python/CMakeLists.txt)
include(CMakePackageConfigHelpers)
include(cmake/PkgConfig.cmake)

set(TONGWELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tongwell)

install(TARGETS tongwell EXPORT tongwellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tongwell ${TONGWELL_GENERATED_INCLUDE_DIR}/tongwell
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development FILES_MATCHING PATTERN "*.h")
install(EXPORT tongwellTargets NAMESPACE tongwell:: DESTINATION ${TONGWELL_CMAKE_DIR} COMPONENT Development)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tongwellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/tongwellConfig.cmake INSTALL_DESTINATION ${TONGWELL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tongwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tongwellConfig.cmake ${PROJECT_BINARY_DIR}/tongwellConfigVersion.cmake
  DESTINATION ${TONGWELL_CMAKE_DIR} COMPONENT Development)

tongwell_pkg_config_file(${PROJECT_BINARY_DIR}/tongwell.pc ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_BINARY_DIR}/tongwell.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)

if(TONGWELL_BUILD_TOOL)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/tongwell.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Tool)
endif()

# The licences (the project's and that of the data taken from CLDR and ICU)
# and the changelog go with the library.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Runtime)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Runtime)
