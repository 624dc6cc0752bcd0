# The replayed game: the real frame loop in a real window under Xvfb, driven
# by a scripted sequence of keys, its world hash checked after every shot.
set(REPLAY_DIR ${CMAKE_CURRENT_LIST_DIR}/replay)

if(TEST_REAL_GAME)
  # The script and its watcher only: the rest of the harness plays on the stand-in.
  add_executable(combat_replay ${REPLAY_DIR}/ReplayDriver.cpp ${CMAKE_SOURCE_DIR}/tests/support/GameScript.cpp)
  target_include_directories(combat_replay PRIVATE ${REPLAY_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
  target_link_libraries(combat_replay PRIVATE vorlakin_core ${PLATFORM_LIBS})
  add_test(NAME combat_replay COMMAND bash ${REPLAY_DIR}/run_replay.sh $<TARGET_FILE:combat_replay> ${GAME_DIR})
  set_tests_properties(combat_replay PROPERTIES TIMEOUT 1800 LABELS e2e)
endif()

# Finds a seed and a script that go through every moment the replay wants;
# headless, on the recording stand-in. Not a test: run it by hand to remake
# ReplayScript.h after a change that alters the world.
add_executable(combat_replay_search ${REPLAY_DIR}/ReplaySearch.cpp)
target_include_directories(combat_replay_search PRIVATE ${REPLAY_DIR})
target_link_libraries(combat_replay_search PRIVATE scripted_game stand_in_game vorlakin_core fake_platform)

# The same game headless, on the recording stand-in: the replay's hashes
# without a window, for every build of the game library.
add_executable(test_combat_replay_headless ${REPLAY_DIR}/HeadlessReplayTest.cpp)
target_include_directories(test_combat_replay_headless PRIVATE ${REPLAY_DIR})
target_link_libraries(test_combat_replay_headless PRIVATE scripted_game stand_in_game vorlakin_core fake_platform
                      GTest::gtest_main)
gtest_discover_tests(test_combat_replay_headless DISCOVERY_TIMEOUT 60)
