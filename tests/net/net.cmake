# A peer that is not the game (net_probe.cpp), for the end-to-end network
# tests: a greeting from another version or a fifth player, and random bytes.
# Beside the harness's other programs, where the scripts find them (E2E_TOOLS).
add_executable(net_probe ${CMAKE_CURRENT_LIST_DIR}/probe/net_probe.cpp)
target_link_libraries(net_probe PRIVATE vorlakin_core)
set_target_properties(net_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/lib)

# The message decoder's kept fuzz inputs, read again by test_net.
if(TARGET test_net)
  target_compile_definitions(test_net PRIVATE NET_CORPUS_DIR="${CMAKE_CURRENT_LIST_DIR}/corpus")
endif()
# The decoder under libFuzzer (make fuzz-net, in the VORLAKIN_FUZZ build folder).
if(VORLAKIN_FUZZ)
  add_executable(fuzz_net_message ${CMAKE_CURRENT_LIST_DIR}/fuzz/MessageFuzz.cpp ${CMAKE_SOURCE_DIR}/src/net/Message.cpp)
  target_include_directories(fuzz_net_message PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(fuzz_net_message PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_net_message PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
