# The golden worlds again, with the game compiled unoptimised: debug and
# release builds must make the same world from the same seed, bit for bit.
add_library(vorlakin_core_O0 STATIC ${CORE_SOURCES})
target_include_directories(vorlakin_core_O0 PUBLIC ${CMAKE_SOURCE_DIR}/src ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
target_compile_options(vorlakin_core_O0 PRIVATE -O0)

add_executable(test_world_unoptimised ${CMAKE_CURRENT_LIST_DIR}/WorldTest.cpp)
target_compile_options(test_world_unoptimised PRIVATE -O0)
target_link_libraries(test_world_unoptimised PRIVATE world_hash vorlakin_core_O0 fake_platform GTest::gtest_main)
gtest_discover_tests(test_world_unoptimised TEST_PREFIX Unoptimised. DISCOVERY_TIMEOUT 60)
