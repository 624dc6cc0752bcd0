# The golden worlds and the headless replay again, each against a copy of the
# game library built with other optimiser settings: every build a packager is
# likely to make must give the same worlds from the same seeds, bit for bit.
# The tests themselves do no arithmetic of the game's, nor does the harness
# they play through (stand_in_game, scripted_game): compiled once for all.
add_library(golden_tests OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/WorldTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/combat/replay/HeadlessReplayTest.cpp)
target_include_directories(golden_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/combat/replay)
target_link_libraries(golden_tests PRIVATE fake_platform stand_in_game scripted_game GTest::gtest)

# add_golden_variant(NAME [CPU_FLAGS flag...] OPTIONS option...)
# Builds the game's parts as vorlakin_core_NAME with the options (the extras
# beside them are the same in every copy) and runs the golden tests on it as
# NAME.*. CPU_FLAGS: /proc/cpuinfo flags the library needs to run; on a machine
# without them the tests report skipped. Such a library may hold instructions
# this machine lacks even in its static constructors, so then its program only
# starts after the check, as one test, and is not asked for its test list.
function(add_golden_variant name)
  cmake_parse_arguments(ARG "" "" "CPU_FLAGS;OPTIONS" ${ARGN})
  add_library(vorlakin_core_${name} STATIC ${PARTS_SOURCES})
  target_include_directories(vorlakin_core_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
  target_compile_options(vorlakin_core_${name} PRIVATE ${ARG_OPTIONS})

  add_executable(test_golden_${name} $<TARGET_OBJECTS:golden_tests>)
  # The extras call the game's parts, never the other way round.
  target_link_libraries(test_golden_${name} PRIVATE stand_in_game scripted_game vorlakin_extras
                        vorlakin_core_${name} fake_platform GTest::gtest_main)
  if(ARG_CPU_FLAGS)
    string(JOIN " " cpu_flags ${ARG_CPU_FLAGS})
    add_test(NAME ${name}.golden
             COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_if_cpu_has.sh "${cpu_flags}"
                     $<TARGET_FILE:test_golden_${name}>)
    set_tests_properties(${name}.golden PROPERTIES SKIP_RETURN_CODE 77)
  else()
    gtest_discover_tests(test_golden_${name} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The settings a packager is likely to use, each once: the release library
# itself is -O3 and runs the same tests as test_shell and the headless replay.
# The SLP vectoriser is on again where the name says so: the rounding to float
# must survive it in the code itself, not only through the project's own flag
# against it. Contraction stays off everywhere: a fused multiply-add rounds once
# where the game rounds twice, so with FMA at hand only -ffp-contract=off keeps
# the results. A sanitizer build is its own setting (-O1) and builds no copies.
if(NOT VORLAKIN_SANITIZE)
  add_golden_variant(Unoptimised OPTIONS -O0)
  add_golden_variant(O2_slp OPTIONS -O2 -ftree-slp-vectorize)
  add_golden_variant(O3_slp OPTIONS -O3 -ftree-slp-vectorize)
  # Debian's own flags from dpkg-buildflags, as the package is built: -O2
  # with stack protection, fortified string functions and the like.
  include(${CMAKE_SOURCE_DIR}/dist/DebianBuildFlags.cmake)
  add_golden_variant(debian OPTIONS ${DEBIAN_COMPILE_OPTIONS})
  # x86-64-v3: AVX2, FMA, BMI1/2, F16C, LZCNT (abm), MOVBE; only built where
  # this processor can run it.
  set(X86_64_V3_FLAGS avx avx2 fma bmi1 bmi2 f16c abm movbe)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$" AND EXISTS /proc/cpuinfo)
    file(STRINGS /proc/cpuinfo cpu_flags REGEX "^flags" LIMIT_COUNT 1)
    set(cpu_can_run_v3 ON)
    foreach(flag ${X86_64_V3_FLAGS})
      if(NOT cpu_flags MATCHES " ${flag}( |$)")
        set(cpu_can_run_v3 OFF)
      endif()
    endforeach()
    if(cpu_can_run_v3)
      add_golden_variant(O2_x86_64_v3 CPU_FLAGS ${X86_64_V3_FLAGS}
                         OPTIONS -O2 -march=x86-64-v3 -ftree-slp-vectorize)
    else()
      message(STATUS "Not building the x86-64-v3 golden copy: this processor cannot run it")
    endif()
  endif()
endif()
