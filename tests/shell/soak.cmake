# The soak on the stand-in: thousands of frames of random input through the
# game's own loop, under AddressSanitizer and UndefinedBehaviorSanitizer. Only
# in the sanitizer build, whose game library is already sanitized.
if(VORLAKIN_SANITIZE)
  add_executable(test_soak ${CMAKE_CURRENT_LIST_DIR}/soak/SoakTest.cpp)
  target_link_libraries(test_soak PRIVATE stand_in_game vorlakin_core fake_platform GTest::gtest_main)
  gtest_discover_tests(test_soak DISCOVERY_TIMEOUT 60)
endif()
