# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# tongwell_resource_bundle(SOURCE_DIR OUTPUT_DIR OUTPUTS_VAR): compiles every
# SOURCE_DIR/*.txt with genrb into OUTPUT_DIR/<name>.res at build time and
# appends the .res files to the list OUTPUTS_VAR, for a custom target to
# depend on.
find_program(TONGWELL_GENRB genrb REQUIRED)

function(tongwell_resource_bundle source_dir output_dir outputs_var)
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.txt)
  set(outputs "")
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    list(APPEND outputs ${output_dir}/${name}.res)
  endforeach()
  get_filename_component(label ${source_dir} NAME)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${TONGWELL_GENRB} -q -e UTF-8 -d ${output_dir} ${sources}
    DEPENDS ${sources}
    COMMENT "Compiling the ${label} resource bundle")
  set(${outputs_var} ${${outputs_var}} ${outputs} PARENT_SCOPE)
endfunction()
