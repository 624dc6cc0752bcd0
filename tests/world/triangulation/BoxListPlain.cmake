# The box list's plain form, which machines without SSE2 build, run through
# the same tests as the four-lane form the rest of the build uses.
add_executable(test_box_list_plain ${CMAKE_CURRENT_LIST_DIR}/BoxListTest.cpp)
target_compile_options(test_box_list_plain PRIVATE -U__SSE2__)
target_include_directories(test_box_list_plain PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(test_box_list_plain PRIVATE GTest::gtest_main)
gtest_discover_tests(test_box_list_plain TEST_PREFIX plain. DISCOVERY_TIMEOUT 60)
