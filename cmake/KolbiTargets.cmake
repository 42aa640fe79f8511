# One library per subsystem folder. Each exposes only its own folder as include path and links
# only what it states, so a header from a folder it does not depend on is simply not found.
#
# Layering, lowest first (each may use the ones before it):
#   host -> desktop -> core -> graphics -> media -> shell -> ui -> rules -> app
# host and desktop are the platform (src/platform): the desktop links the host alone, core and
# graphics link only the host, and the desktop comes in with media (movies play in a window).
#
# kolbi_library(NAME folder SOURCES ... DEPENDS ...)
function(kolbi_library name)
  cmake_parse_arguments(K "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${K_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${K_DEPENDS} PRIVATE ${K_PRIVATE_DEPENDS})
  # The fuzz build: the fuzzers see, and the sanitizers check, the libraries' own code.
  if(KOLBI_FUZZ)
    target_compile_options(${name} PRIVATE ${KOLBI_FUZZ_COMPILE_FLAGS})
  endif()
endfunction()

# Precompiled headers. Most of the time a source takes to compile goes into parsing the same
# standard and library headers (forbidden.h alone brings in <iostream>, <thread> and <chrono>).
# Targets compiled with the same flags form a family that shares one precompiled header: the
# first target of a family to be declared makes it, the others reuse it. A compiler takes a
# precompiled header only with the flags it was made with, so a family never mixes targets whose
# flags differ. The families and their headers:
set(KOLBI_FORBIDDEN_HEADER ${CMAKE_SOURCE_DIR}/src/framework/core/forbidden.h)
# core and everything above it, forbidden.h last (see kolbi_forbid_system_calls)
set(KOLBI_PCH_framework <algorithm> <array> <cstddef> <cstdint> <cstring> <memory> <new> <set>
    <sstream> <string> <utility> <vector> ${KOLBI_FORBIDDEN_HEADER})
# the host, with the system libraries half of its sources include (and their flags)
set(KOLBI_PCH_host <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <memory> <string>
    <vector> <SDL.h> <cairo.h> <pango/pangocairo.h>)
# the desktop and the tools built with no flags of their own
set(KOLBI_PCH_plain <algorithm> <array> <cstddef> <cstdint> <cstring> <deque> <memory> <string>
    <utility> <vector>)
# the worlds' tile art (cairo), and the rest of the asset generator (cairo and pango)
set(KOLBI_PCH_tile_art <algorithm> <cmath> <cstdint> <string> <vector> <cairo.h>)
set(KOLBI_PCH_art <algorithm> <cmath> <cstdint> <cstdio> <cstring> <functional> <string> <vector>
    <cairo.h> <pango/pangocairo.h>)
# the test programs and their helpers
set(KOLBI_PCH_tests <gtest/gtest.h> <algorithm> <cstdint> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <string> <vector>)

# kolbi_precompiled_headers(TARGET FAMILY)
function(kolbi_precompiled_headers name family)
  if(NOT KOLBI_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY KOLBI_PCH_OWNER_${family})
  if(owner)
    target_precompile_headers(${name} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY KOLBI_PCH_OWNER_${family} ${name})
    target_precompile_headers(${name} PRIVATE ${KOLBI_PCH_${family}})
  endif()
endfunction()

# Code above the platform may not call the C library's process, time, file or console services;
# the header turns them into compile errors that name the call to use instead. It must come
# before everything a source includes: with precompiled headers it is the last header of the
# framework's (the standard headers before it, which it would break if they came after it),
# otherwise it is forced in with -include.
function(kolbi_forbid_system_calls name)
  if(KOLBI_PRECOMPILED_HEADERS)
    kolbi_precompiled_headers(${name} framework)
  else()
    target_compile_options(${name} PRIVATE -include ${KOLBI_FORBIDDEN_HEADER})
  endif()
endfunction()

# kolbi_test(NAME SOURCES ... DEPENDS ... [OWN_FLAGS]): one GoogleTest program, each test
# registered with CTest (one process per test, so each passes alone), and the whole program once
# more as NAME.shuffled: every test in one process in a new random order each run (gtest prints the
# seed; rerun with --gtest_shuffle --gtest_random_seed=N to get the same order), so no test relies
# on what another left behind.
function(kolbi_test name)
  cmake_parse_arguments(K "OWN_FLAGS" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE ${K_DEPENDS} GTest::gtest GTest::gtest_main)
  # OWN_FLAGS: the program takes a system library's compile flags (with what it links), so the
  # tests' precompiled header is not for it.
  if(NOT K_OWN_FLAGS)
    kolbi_precompiled_headers(${name} tests)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=0
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The whole program takes as long as all its tests together (the game's programs most of a
  # minute, several on a loaded machine); a hang in one test still fails its own entry fast.
  set_tests_properties(${name}.shuffled PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 600)
endfunction()

# kolbi_developer_tool(TARGET...): a program for the people who make the game (demos, sheets,
# checkers). A game-only build leaves it out of `all`; it is still built when asked for by name.
function(kolbi_developer_tool)
  if(KOLBI_GAME_ONLY)
    set_target_properties(${ARGN} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()
