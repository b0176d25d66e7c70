# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# tongwell_pkg_config_file(OUTPUT LIBDIR INCLUDEDIR): writes tongwell.pc for a
# library directory and include directory relative to the install prefix
# (lib, lib64, lib/x86_64-linux-gnu, ...) or absolute. The prefix is found
# from the file's own place, climbing one level per component of
# LIBDIR/pkgconfig, so the file stays right under any --prefix or DESTDIR.
function(tongwell_pkg_config_file output libdir includedir)
  if(IS_ABSOLUTE "${libdir}")
    set(TONGWELL_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  else()
    set(TONGWELL_PC_PREFIX "\${pcfiledir}")
    string(REPLACE "/" ";" components "${libdir}/pkgconfig")
    foreach(component IN LISTS components)
      if(NOT component STREQUAL "" AND NOT component STREQUAL ".")
        string(APPEND TONGWELL_PC_PREFIX "/..")
      endif()
    endforeach()
  endif()
  foreach(directory IN ITEMS libdir includedir)
    if(IS_ABSOLUTE "${${directory}}")
      set(TONGWELL_PC_${directory} "${${directory}}")
    else()
      set(TONGWELL_PC_${directory} "\${prefix}/${${directory}}")
    endif()
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/tongwell.pc.in ${output} @ONLY)
endfunction()
