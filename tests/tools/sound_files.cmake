# The sounds and music the sound maker wrote into the game folder, read back as
# the game reads them (the real mixer on a silent device) and as files.
# Only where this folder made them (VORLAKIN_SOUNDS_FROM unset).
if(TARGET soundmaker)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TEST_SNDFILE REQUIRED IMPORTED_TARGET sndfile)

  file(GLOB TOOLS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(test_tools ${TOOLS_TEST_SOURCES})
  target_include_directories(test_tools PRIVATE ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
  target_link_libraries(test_tools PRIVATE soundmaker_core ${SDL_MIXER_LIBRARIES} ${SDL_LIBRARY} PkgConfig::TEST_SNDFILE GTest::gtest_main)
  target_compile_definitions(test_tools PRIVATE
    GAME_DIR="${GAME_DIR}" SOUNDMAKER="$<TARGET_FILE:soundmaker>" SCRATCH_DIR="${CMAKE_CURRENT_BINARY_DIR}/soundmaker-again")
  add_dependencies(test_tools game_sounds)
  gtest_discover_tests(test_tools DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy)
endif()
