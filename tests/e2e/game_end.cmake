# A whole game, played to its end, takes longer than the other end-to-end
# tests: several turns of 100 explosion frames each, slow under a sanitizer.
# The script itself fails when the game stops showing new frames, and ends
# itself a minute before this (E2E_SCRIPT_LIMIT); this only stops a hang.
if(TEST_REAL_GAME)
  set_tests_properties(e2e_game_end PROPERTIES TIMEOUT 1800)
endif()
