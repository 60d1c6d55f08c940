# The few shapes of target that the project uses.

file(WRITE ${PROJECT_BINARY_DIR}/empty.cpp.in "")
configure_file(${PROJECT_BINARY_DIR}/empty.cpp.in ${PROJECT_BINARY_DIR}/empty.cpp COPYONLY)

# A precompiled header is only valid under the very same macros, so those that the libraries ask for are set for all.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600 FMT_SHARED)

function(tarvel_precompiled name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

if(TARVEL_PCH)
    set(headers <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <nlohmann/json.hpp>)
    tarvel_precompiled(pch_game ${headers})
    if(TARVEL_TESTS)
        tarvel_precompiled(pch_tests ${headers} <gtest/gtest.h> <gmock/gmock.h>)
        target_link_libraries(pch_tests PRIVATE GTest::gmock)
    endif()
endif()

function(tarvel_use_precompiled target pch)
    if(TARVEL_PCH)
        target_precompile_headers(${target} REUSE_FROM ${pch})
    endif()
endfunction()

# tarvel_layer(name FOLDERS folder... [USES layer...] [LINKS library...])
# One layer of the program: every source below its folders. It may include only the layers that it uses, directly or
# not; tools/check-layers reads these declarations and holds the sources to them.
function(tarvel_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LINKS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
    tarvel_use_precompiled(${name} pch_game)
endfunction()

# tarvel_tests(name library...)
# The tests of the current folder, as the program test_<name>.
function(tarvel_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
    tarvel_use_precompiled(test_${name} pch_tests)
    add_dependencies(test_${name} application_folder)
    add_dependencies(all_tests test_${name})

    # The thread sanitizer needs only the programs that have a suite with "Threads" in its name.
    set(threaded)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} suites REGEX "^TEST[_A-Z]*\\([A-Za-z0-9]*Threads")
        list(APPEND threaded ${suites})
    endforeach()
    if(threaded)
        add_dependencies(threaded_tests test_${name})
    endif()

    # Without that option g++ 12's leak checker now and then crashes on the thread-local storage of Mesa's threads.
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600 LABELS ${name} ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
endfunction()

# Adds every folder right below `parent` that has a CMakeLists.txt.
function(tarvel_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
