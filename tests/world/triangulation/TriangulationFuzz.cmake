# The game's triangulation against the literal one under libFuzzer (make fuzz,
# which configures a build folder with VORLAKIN_FUZZ): the triangulation's own
# library, and the crust's point scatter with the game's random generator,
# which one family of cases draws from.
if(VORLAKIN_FUZZ)
  add_executable(fuzz_triangulation
    ${CMAKE_CURRENT_LIST_DIR}/fuzz/TriangulationFuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriangulationCases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriangulationReference.cpp
    ${CMAKE_SOURCE_DIR}/src/world/RockCrust.cpp
    ${CMAKE_SOURCE_DIR}/src/shell/Random.cpp)
  target_link_libraries(fuzz_triangulation PRIVATE vorlakin_triangulation)
  target_link_options(fuzz_triangulation PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_triangulation PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
