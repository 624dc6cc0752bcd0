# Heap allocations while the computer thinks and plays, counted over whole
# games on the recording stand-in. A program of its own: it replaces malloc
# for the whole process, which no other test should run under.
set(COMPUTER_ALLOCATIONS_DIR ${CMAKE_CURRENT_LIST_DIR}/allocations)
set(ALLOCATION_COUNTER_DIR ${CMAKE_CURRENT_LIST_DIR}/../shell/allocations)
add_executable(test_computer_allocations
  ${COMPUTER_ALLOCATIONS_DIR}/ThinkingAllocationTest.cpp
  ${ALLOCATION_COUNTER_DIR}/AllocationCounter.cpp)
target_include_directories(test_computer_allocations PRIVATE ${ALLOCATION_COUNTER_DIR})
target_link_libraries(test_computer_allocations PRIVATE vorlakin_core fake_platform GTest::gtest_main)
gtest_discover_tests(test_computer_allocations DISCOVERY_TIMEOUT 60)
