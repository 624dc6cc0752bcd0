# The replay reader under libFuzzer (make fuzz-replay, in the build folder
# that VORLAKIN_FUZZ configures): the reader with what it reads into.
if(VORLAKIN_FUZZ)
  add_executable(fuzz_replay
    ${CMAKE_CURRENT_LIST_DIR}/fuzz/ReplayReaderFuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/replay/ReplayReader.cpp
    ${CMAKE_SOURCE_DIR}/src/replay/ReplayWriter.cpp
    ${CMAKE_SOURCE_DIR}/src/input/FrameInput.cpp)
  target_include_directories(fuzz_replay PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(fuzz_replay PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
