# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# Debian packages, one per install component, made by cpack from a build
# configured for the system prefix:
#   cmake -S . -B build -DCMAKE_INSTALL_PREFIX=/usr && cmake --build build
#   cpack --config build/CPackConfig.cmake -B build/packages
# libtongwell75 (the library), libtongwell-dev (headers, CMake package,
# pkg-config file), tongwell (tool, manual, completions) and python3-tongwell.
# The library's directory is Debian's multiarch one (lib/x86_64-linux-gnu),
# as GNUInstallDirs chooses it for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tongwell)
set(CPACK_PACKAGE_VENDOR "The Tongwell developers")
set(CPACK_PACKAGE_CONTACT "The Tongwell developers <tongwell@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# Each package's dependencies on other packages come from dpkg-shlibdeps; the
# ones on each other from the component dependencies below, at this version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src)
# The library's shlibs file (cpack warns that the Python extension, which
# has no SONAME, gets none).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_COMPONENTS_ALL Runtime Development)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libtongwell${TONGWELL_ABI_VERSION})
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${PROJECT_DESCRIPTION}: the shared library")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtongwell-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "${PROJECT_DESCRIPTION}: C++20 headers, CMake package and pkg-config file")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
if(TONGWELL_BUILD_TOOL)
  list(APPEND CPACK_COMPONENTS_ALL Tool)
  set(CPACK_DEBIAN_TOOL_PACKAGE_NAME tongwell)
  set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
  set(CPACK_COMPONENT_TOOL_DESCRIPTION "${PROJECT_DESCRIPTION}: the command-line tool, its manual and completions")
  set(CPACK_COMPONENT_TOOL_DEPENDS Runtime)
endif()
if(TONGWELL_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL Python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tongwell)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_COMPONENT_PYTHON_DESCRIPTION "${PROJECT_DESCRIPTION}: the Python module")
  set(CPACK_COMPONENT_PYTHON_DEPENDS Runtime)
  # The extension is built for this interpreter's version.
  math(EXPR next_minor "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${next_minor})")
endif()
include(CPack)
