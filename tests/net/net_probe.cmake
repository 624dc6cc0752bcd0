# A peer that is not the game (net_probe.cpp), for the end-to-end network
# tests: a greeting from another version or a fifth player, and random bytes.
# Beside the harness's other programs, where the scripts find them (E2E_TOOLS).
add_executable(net_probe ${CMAKE_CURRENT_LIST_DIR}/net_probe.cpp)
target_link_libraries(net_probe PRIVATE vorlakin_core)
set_target_properties(net_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/lib)
