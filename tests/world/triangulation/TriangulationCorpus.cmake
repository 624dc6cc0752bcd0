# The triangulation fuzzer's kept inputs, replayed by the identity tests.
target_compile_definitions(test_world PRIVATE
  TRIANGULATION_CORPUS_DIR="${CMAKE_CURRENT_LIST_DIR}/corpus")
