# The harness's own check: a game that stops showing frames fails the wait.
if(TEST_REAL_GAME)
  add_test(NAME e2e_harness_stall
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/harness_stall.sh $<TARGET_FILE:vorlakin> ${GAME_DIR})
  set_tests_properties(e2e_harness_stall PROPERTIES TIMEOUT 900 LABELS e2e)
endif()
