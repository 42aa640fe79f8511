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

# Code above the platform may not call the C library's process, time, file or console services;
# the header turns them into compile errors that name the call to use instead.
set(KOLBI_FORBIDDEN_HEADER ${CMAKE_SOURCE_DIR}/src/framework/core/forbidden.h)
function(kolbi_forbid_system_calls name)
  target_compile_options(${name} PRIVATE -include ${KOLBI_FORBIDDEN_HEADER})
endfunction()

# kolbi_test(NAME SOURCES ... DEPENDS ...): one GoogleTest program, each test registered with CTest
# (one process per test, so each passes alone), and the whole program once more as NAME.shuffled:
# every test in one process in a new random order each run (gtest prints the seed; rerun with
# --gtest_shuffle --gtest_random_seed=N to get the same order), so no test relies on what
# another left behind.
function(kolbi_test name)
  cmake_parse_arguments(K "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE ${K_DEPENDS} GTest::gtest GTest::gtest_main)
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
