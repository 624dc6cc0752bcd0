# A whole game, played to its end, takes longer than the other end-to-end
# tests: several turns of 100 explosion frames each, slow under a sanitizer.
set_tests_properties(e2e_game_end PROPERTIES TIMEOUT 420)
