# The two kinds of test executable. Starting a program under Wine is slow, so a folder makes one of each kind.
enable_testing()

# Seconds after which a test executable counts as hung.
set(TEST_TIME_LIMIT 900)

# The cross-compiler must see doctest, but not the host's other headers beside it.
find_path(DOCTEST_PARENT doctest/doctest.h PATHS /usr/include REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${DOCTEST_PARENT}/doctest ${PROJECT_BINARY_DIR}/include/doctest SYMBOLIC)

add_library(doctest STATIC ${PROJECT_SOURCE_DIR}/tests/Main.cpp)
target_include_directories(doctest SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/include)
target_compile_definitions(doctest PUBLIC DOCTEST_CONFIG_NO_MULTITHREADING DOCTEST_CONFIG_SUPER_FAST_ASSERTS)

function(add_test_executable name folder)
    cmake_parse_arguments(PARSE_ARGV 2 test "WINDOW_MANAGER" "" "")
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE doctest ${test_UNPARSED_ARGUMENTS})
    if(WIN32)
        target_link_libraries(${name} PRIVATE resources test_support)
        set(sandbox ${PROJECT_SOURCE_DIR}/tools/sandbox $<$<BOOL:${test_WINDOW_MANAGER}>:--window-manager>)
        add_test(NAME ${name} COMMAND ${sandbox} $<TARGET_FILE:${name}> COMMAND_EXPAND_LISTS)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${TEST_TIME_LIMIT})
endfunction()

# add_windows_tests(<name> [WINDOW_MANAGER] <library>...): the current folder's sources, run under Wine; with
# WINDOW_MANAGER on a display that has one.
function(add_windows_tests name)
    if(WIN32 AND NOT SHIPPING)
        add_test_executable(${name} . ${ARGN})
    endif()
endfunction()

# add_native_tests(<name> <library>...): the sources of the subfolder native/, run under the sanitizers.
function(add_native_tests name)
    if(NOT WIN32)
        add_test_executable(${name} native ${ARGN})
    endif()
endfunction()

# The sources of other programs in tests/support/samples, each as a string of its very bytes in SourceSamples.h. Bytes
# are written as escapes, so that no character set of the compiler changes them.
file(GLOB samples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/samples/*.txt)
set(sample_list "")
foreach(sample IN LISTS samples)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sample})
    cmake_path(GET sample STEM LAST_ONLY name)
    file(READ ${sample} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND sample_list "    {\"${name}\", \"${bytes}\"},\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/SourceSamples.h CONTENT [[
// Made by the build from tests/support/samples.
#pragma once

#include <string_view>

struct TSourceSample
{
    std::string_view Name;
    std::string_view Text;
};

inline constexpr TSourceSample kSourceSamples[] = {
@sample_list@};
]] @ONLY)
