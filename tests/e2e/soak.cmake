# The soak's helpers (not tests: `make soak` runs them): seeded random input
# through XTest, and a preload that pins the world's seed. The game's frames
# are counted by the harness's frame counter, built with them.
if(TEST_REAL_GAME)
  find_package(X11 REQUIRED)
  add_executable(soak_input ${CMAKE_CURRENT_LIST_DIR}/soak/soak_input.c)
  target_include_directories(soak_input PRIVATE ${X11_INCLUDE_DIR} ${CMAKE_CURRENT_LIST_DIR}/../lib)
  target_link_libraries(soak_input PRIVATE X11::X11 X11::Xtst)
  add_library(soak_preload MODULE ${CMAKE_CURRENT_LIST_DIR}/soak/soak_preload.c)
  target_link_libraries(soak_preload PRIVATE ${CMAKE_DL_LIBS})
  add_dependencies(soak_preload frame_counter)
  set_target_properties(soak_input soak_preload PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/e2e
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/e2e
    PREFIX "")
endif()
