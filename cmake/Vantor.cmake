# Build conventions shared by every library, program, test and benchmark.
include_guard(GLOBAL)

option(VANTOR_BUILD_TESTS "Build the tests" ON)
option(VANTOR_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(VANTOR_PCH "Compile with the shared precompiled headers; off, the same headers are included \
plainly, so that ccache can share objects between checkouts" ON)
option(VANTOR_FUZZ "Build the fuzzers of fuzz/ (needs clang; everything gets ASan, UBSan and \
libFuzzer's coverage)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Every library of ours in one folder: a program's run path then names one folder instead of one
# a library, and the dynamic loader, which looks for each library in every folder of the run path
# in turn, starts the program without thousands of failed look-ups.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Every file is compiled with the shared precompiled header, which ccache caches only when told
# that the header's macros and time stamps may be trusted, and, in its preprocessor mode, only with
# -fpch-preprocess.
find_program(VANTOR_CCACHE ccache)
if(VANTOR_CCACHE)
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${VANTOR_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    add_compile_options(-fpch-preprocess)
endif()

find_program(VANTOR_MOLD mold)
if(VANTOR_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# A library binds its references to its own functions when it is linked, instead of having the
# loader look each up at start (vtables and the type descriptions' function tables: about 60 %
# of the player's lookups) and calling them through the procedure table. Nothing replaces a
# function of ours from outside. An inline or template function then has an address of its own
# in each library that takes it, so such addresses are not compared across libraries.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")

# Floats are 32 bits at every step, and signed overflow wraps: results must not depend on the
# optimiser.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fwrapv)
if(VANTOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VANTOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VANTOR_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Warnings are the normal build's to fail on; clang's own set differs from GCC's.
    # UBSan's check of function types cannot be emitted for coroutines by Debian's clang 14
    # ("Cannot represent a difference across sections"), so it is left out.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-omit-frame-pointer -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VANTOR_BUILD_TESTS)
    enable_testing()
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)

# One precompiled header for every library and program: the engine's core and the standard
# library. Tests have their own, which adds GoogleTest: parsing it costs more than most test files.
# A target that reuses a header must compile with the same flags and definitions as its owner.
add_library(vantor_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_precompile_headers(vantor_pch PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/core/Precompiled.h)
target_include_directories(vantor_pch PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vantor_pch PRIVATE PkgConfig::FMT)

if(VANTOR_BUILD_TESTS)
    add_library(vantor_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_precompile_headers(vantor_test_pch PRIVATE
                              ${PROJECT_SOURCE_DIR}/src/engine/core/Precompiled.h
                              <gmock/gmock.h> <gtest/gtest.h>)
    target_include_directories(vantor_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vantor_test_pch PRIVATE PkgConfig::FMT GTest::gtest GTest::gmock)
endif()

# vantor_use_pch(target [TEST])
function(vantor_use_pch target)
    cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
    if(NOT VANTOR_PCH)
        set(headers ${PROJECT_SOURCE_DIR}/src/engine/core/Precompiled.h)
        if(ARG_TEST)
            list(APPEND headers gmock/gmock.h gtest/gtest.h)
        endif()
        foreach(header IN LISTS headers)
            target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
        endforeach()
        return()
    endif()
    if(ARG_TEST)
        target_precompile_headers(${target} REUSE_FROM vantor_test_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM vantor_pch)
    endif()
endfunction()

# vantor_library(NAME name [DEPS targets...] [PRIVATE_DEPS targets...] [TEST_DEPS targets...])
#
# Declares the library of the calling folder from its .cpp files, and its tests from the .cpp files
# of the mirrored folder under tests/. Each test case runs as its own CTest entry, in its own
# process. The tests also link the library's private dependencies, whose classes they may use.
#
# The library's code is compiled as vantor_<name>_objects, with its dependencies' usage, and goes
# into the engine's one shared library, `vantor` (see vantor_engine_library); vantor_<name> is the
# name that programs and tests link, and stands for that library.
function(vantor_library)
    cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS;TEST_DEPS;TEST_ENVIRONMENT" ${ARGN})
    set(target vantor_${ARG_NAME})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target}_objects OBJECT ${sources})
    target_include_directories(${target}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
    vantor_objects_of(deps ${ARG_DEPS})
    vantor_objects_of(private_deps ${ARG_PRIVATE_DEPS})
    target_link_libraries(${target}_objects PUBLIC ${deps} PRIVATE ${private_deps})
    vantor_use_pch(${target}_objects)
    set_property(GLOBAL APPEND PROPERTY VANTOR_LIBRARY_OBJECTS ${target}_objects)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE vantor)

    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(test_folder ${PROJECT_SOURCE_DIR}/tests/${relative})
    file(GLOB tests CONFIGURE_DEPENDS ${test_folder}/*.cpp)
    if(VANTOR_BUILD_TESTS AND tests)
        vantor_test(NAME ${ARG_NAME} SOURCES ${tests} DEPS ${target} ${ARG_PRIVATE_DEPS} ${ARG_TEST_DEPS}
                    ENVIRONMENT ${ARG_TEST_ENVIRONMENT})
    endif()
endfunction()

# vantor_objects_of(variable targets...): the targets, our libraries among them by their objects.
function(vantor_objects_of variable)
    set(targets)
    foreach(target IN LISTS ARGN)
        if(target MATCHES "^vantor_" AND NOT target MATCHES "^vantor_test_")
            list(APPEND targets ${target}_objects)
        else()
            list(APPEND targets ${target})
        endif()
    endforeach()
    set(${variable} ${targets} PARENT_SCOPE)
endfunction()

# vantor_engine_library(): the one shared library, libvantor.so, of every library's objects, made
# once they are all declared. One library instead of seventy-eight: the player's loader maps one
# file instead of 78 and searches 117 libraries for each symbol instead of 191, and a call or a
# vtable's entry from one of our folders to another is bound when the library is linked instead
# of looked up at every start. It is shared so that the code under every test program exists once
# on disk.
function(vantor_engine_library)
    get_property(objects GLOBAL PROPERTY VANTOR_LIBRARY_OBJECTS)
    add_library(vantor SHARED)
    target_link_libraries(vantor PUBLIC ${objects})
endfunction()
# A program that links the library is not linked again when only the library changed: it finds
# the library's symbols when it starts.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# vantor_test(NAME name SOURCES files... DEPS targets...)
function(vantor_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
    set(target test_${ARG_NAME})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} vantor_test_support)
    # Corpus replay tests share the fuzzers' code under fuzz/.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    vantor_use_pch(${target} TEST)
    # A library's own settings for its tests ("NAME=set:value") change the environment after it
    # is set, each one a property value of its own.
    set(modifications)
    foreach(setting ${ARG_ENVIRONMENT})
        string(FIND "${setting}" "=" equals)
        string(SUBSTRING "${setting}" 0 ${equals} name)
        math(EXPR start "${equals} + 1")
        string(SUBSTRING "${setting}" ${start} -1 value)
        list(APPEND modifications ENVIRONMENT_MODIFICATION "${name}=set:${value}")
    endforeach()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "VANTOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                    ${modifications})
endfunction()
