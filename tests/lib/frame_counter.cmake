# The frame counter the harness preloads into the game (frame_counter.c). Built
# without the sanitizers even in a sanitizer build: it is the harness's, not
# the game's, and a plain library loads into any process.
if(TEST_REAL_GAME)
  add_library(frame_counter MODULE ${CMAKE_CURRENT_LIST_DIR}/frame_counter.c)
  target_link_libraries(frame_counter PRIVATE ${CMAKE_DL_LIBS})
  target_compile_options(frame_counter PRIVATE -fno-sanitize=all)
  target_link_options(frame_counter PRIVATE -fno-sanitize=all)
  set_target_properties(frame_counter PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/lib PREFIX "")
endif()
