# A window manager's close request, for the end-to-end scripts.
if(TEST_REAL_GAME)
  find_package(X11 REQUIRED)
  add_executable(close_window ${CMAKE_CURRENT_LIST_DIR}/close_window.c)
  target_link_libraries(close_window PRIVATE X11::X11)
  set_target_properties(close_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/lib)
endif()
