# Installation: the shared library with its SONAME links, the public headers,
# a CMake package (find_package(tongwell 74 CONFIG) gives tongwell::tongwell),
# a pkg-config file, the tool and its manual page.
include(CMakePackageConfigHelpers)

set(TONGWELL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tongwell)

install(TARGETS tongwell EXPORT tongwellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tongwell DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT tongwellTargets NAMESPACE tongwell:: DESTINATION ${TONGWELL_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tongwellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/tongwellConfig.cmake INSTALL_DESTINATION ${TONGWELL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tongwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tongwellConfig.cmake ${PROJECT_BINARY_DIR}/tongwellConfigVersion.cmake
  DESTINATION ${TONGWELL_CMAKE_DIR})

configure_file(${PROJECT_SOURCE_DIR}/cmake/tongwell.pc.in ${PROJECT_BINARY_DIR}/tongwell.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tongwell.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(TONGWELL_BUILD_TOOL)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/tongwell.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
