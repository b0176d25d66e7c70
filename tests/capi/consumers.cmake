# SPDX-FileCopyrightText: 2026 The Tongwell developers
# SPDX-License-Identifier: Apache-2.0

# The consumers of the C interface (examples/): a C program, built here with
# the strictest C99 flags, a Go program through cgo and a Rust program, each
# run and compared with the C++ API's answers (ConsumerReference.cpp). Go
# and Rust link the plain library, so they are left out of sanitizer builds.
enable_language(C)

add_executable(tongwell_c_consumer ${PROJECT_SOURCE_DIR}/examples/c/main.c)
set_target_properties(tongwell_c_consumer PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
target_compile_options(tongwell_c_consumer PRIVATE -Wall -Wextra -Wpedantic -Werror)
target_link_libraries(tongwell_c_consumer PRIVATE tongwell tongwell_sanitizers)

add_executable(tongwell_consumer_reference ${CMAKE_CURRENT_LIST_DIR}/ConsumerReference.cpp)
target_link_libraries(tongwell_consumer_reference PRIVATE tongwell tongwell_warnings)
target_compile_definitions(tongwell_consumer_reference PRIVATE TONGWELL_PROJECT_VERSION="${PROJECT_VERSION}")

set(TONGWELL_COMPARE_CONSUMER ${CMAKE_CURRENT_LIST_DIR}/compare-consumer)
add_test(NAME c_interface_consumer_c
         COMMAND ${TONGWELL_COMPARE_CONSUMER} $<TARGET_FILE:tongwell_consumer_reference>
                 $<TARGET_FILE:tongwell_c_consumer>)

set(TONGWELL_LIBRARY_DIR $<TARGET_FILE_DIR:tongwell>)
set(TONGWELL_CONSUMER_DIR ${CMAKE_CURRENT_BINARY_DIR}/consumers)
if(NOT TONGWELL_SANITIZE)
  find_program(TONGWELL_GO go)
  if(TONGWELL_GO)
    add_test(NAME c_interface_consumer_go_build
             COMMAND ${CMAKE_COMMAND} -E env GO111MODULE=off GOPATH=${TONGWELL_CONSUMER_DIR}/gopath
                     GOCACHE=${TONGWELL_CONSUMER_DIR}/gocache GOFLAGS= GOPROXY=off
                     "CGO_CFLAGS=-I${PROJECT_SOURCE_DIR}/include"
                     "CGO_LDFLAGS=-L${TONGWELL_LIBRARY_DIR} -Wl,-rpath,${TONGWELL_LIBRARY_DIR}"
                     ${TONGWELL_GO} build -o ${TONGWELL_CONSUMER_DIR}/go-consumer
                     ${PROJECT_SOURCE_DIR}/examples/go/main.go)
    set_tests_properties(c_interface_consumer_go_build PROPERTIES FIXTURES_SETUP go_consumer)
    add_test(NAME c_interface_consumer_go
             COMMAND ${TONGWELL_COMPARE_CONSUMER} $<TARGET_FILE:tongwell_consumer_reference>
                     ${TONGWELL_CONSUMER_DIR}/go-consumer)
    set_tests_properties(c_interface_consumer_go PROPERTIES FIXTURES_REQUIRED go_consumer)
  endif()

  find_program(TONGWELL_CARGO cargo HINTS $ENV{HOME}/.cargo/bin)
  if(TONGWELL_CARGO)
    add_test(NAME c_interface_consumer_rust_build
             COMMAND ${CMAKE_COMMAND} -E env CARGO_TARGET_DIR=${TONGWELL_CONSUMER_DIR}/rust
                     "RUSTFLAGS=-L ${TONGWELL_LIBRARY_DIR} -l dylib=tongwell -C link-arg=-Wl,-rpath,${TONGWELL_LIBRARY_DIR}"
                     ${TONGWELL_CARGO} build --offline --quiet
                     --manifest-path ${PROJECT_SOURCE_DIR}/examples/rust/Cargo.toml)
    set_tests_properties(c_interface_consumer_rust_build PROPERTIES FIXTURES_SETUP rust_consumer)
    add_test(NAME c_interface_consumer_rust
             COMMAND ${TONGWELL_COMPARE_CONSUMER} $<TARGET_FILE:tongwell_consumer_reference>
                     ${TONGWELL_CONSUMER_DIR}/rust/debug/tongwell-consumer)
    set_tests_properties(c_interface_consumer_rust PROPERTIES FIXTURES_REQUIRED rust_consumer)
  else()
    add_test(NAME c_interface_consumer_rust
             COMMAND sh -c "echo 'cargo not found: the Rust consumer is skipped'; exit 77")
    set_tests_properties(c_interface_consumer_rust PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endif()

# A C function's signature may change only with a new version node.
add_test(NAME c_interface_signatures
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-c-signatures
                 ${PROJECT_SOURCE_DIR}/include/tongwell/tongwell_c.h ${PROJECT_SOURCE_DIR}/src/tongwell.map
                 ${CMAKE_CURRENT_LIST_DIR}/tongwell_c.signatures)
