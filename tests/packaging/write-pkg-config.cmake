# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# cmake -DOUTPUT=FILE -DLIBDIR=DIR -DINCLUDEDIR=DIR -DSOURCE_DIR=DIR -P write-pkg-config.cmake:
# writes tongwell.pc as the install does, for one library directory.
set(PROJECT_SOURCE_DIR ${SOURCE_DIR})
set(PROJECT_DESCRIPTION "Language and region utilities")
set(PROJECT_VERSION 0.0)
set(CMAKE_INSTALL_PREFIX /usr)
include(${SOURCE_DIR}/cmake/PkgConfig.cmake)
tongwell_pkg_config_file(${OUTPUT} ${LIBDIR} ${INCLUDEDIR})
