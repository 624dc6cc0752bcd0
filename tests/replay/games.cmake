# The kept replays and what checks them. The kept games' scripts (games/)
# are shared by the replay tests and by the generator that writes the kept
# files; the fuzzer's kept corpus is read back by the reader's tests.
set(KEPT_GAMES_DIR ${CMAKE_CURRENT_LIST_DIR}/games)
set(COMBAT_REPLAY_DIR ${CMAKE_CURRENT_LIST_DIR}/../combat/replay)

target_link_libraries(test_replay PRIVATE scripted_game)
target_include_directories(test_replay PRIVATE ${KEPT_GAMES_DIR} ${COMBAT_REPLAY_DIR})
target_compile_definitions(test_replay PRIVATE KEPT_GAMES_DIR="${KEPT_GAMES_DIR}"
                                               REPLAY_CORPUS_DIR="${CMAKE_CURRENT_LIST_DIR}/corpus")

# Not a test: run `make_kept_games tests/replay/games` by hand to remake the
# kept replays after a change that is meant to alter the game.
add_executable(make_kept_games ${KEPT_GAMES_DIR}/MakeKeptGames.cpp)
target_include_directories(make_kept_games PRIVATE ${KEPT_GAMES_DIR} ${COMBAT_REPLAY_DIR})
target_link_libraries(make_kept_games PRIVATE scripted_game stand_in_game vorlakin_core fake_platform)

# The real game verifies each kept replay with no display and no sound:
# status 0 when every checkpoint holds.
file(GLOB KEPT_GAMES CONFIGURE_DEPENDS ${KEPT_GAMES_DIR}/*.vkr)
foreach(game ${KEPT_GAMES})
  get_filename_component(name ${game} NAME_WE)
  add_test(NAME replay_verify_${name}
           COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY $<TARGET_FILE:vorlakin> --verify ${game})
endforeach()
