# Heap allocations in steady play, counted over a replayed game on the
# recording stand-in. A program of its own: it replaces malloc for the whole
# process, which no other test should run under.
set(ALLOCATIONS_DIR ${CMAKE_CURRENT_LIST_DIR}/allocations)
set(REPLAY_SCRIPT_DIR ${CMAKE_CURRENT_LIST_DIR}/../combat/replay)
add_executable(test_frame_allocations
  ${ALLOCATIONS_DIR}/FrameAllocationTest.cpp
  ${ALLOCATIONS_DIR}/AllocationCounter.cpp)
target_include_directories(test_frame_allocations PRIVATE ${ALLOCATIONS_DIR} ${REPLAY_SCRIPT_DIR})
target_link_libraries(test_frame_allocations PRIVATE scripted_game stand_in_game vorlakin_core fake_platform
                      GTest::gtest_main)
gtest_discover_tests(test_frame_allocations DISCOVERY_TIMEOUT 60)
