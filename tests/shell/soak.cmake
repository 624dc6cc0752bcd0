# The soak on the stand-in: thousands of frames of random input through the
# game's own loop. The game and the stand-in are compiled again with
# AddressSanitizer and UndefinedBehaviorSanitizer, so that even a normal
# build's tests run it sanitized; a sanitizer build links what it has.
set(SOAK_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
if(VORLAKIN_SANITIZE)
  set(SOAK_LIBS vorlakin_core fake_platform)
else()
  # -O1: quick to build, and fast enough under the sanitizers.
  add_library(vorlakin_core_sanitized STATIC ${CORE_SOURCES})
  add_library(fake_platform_sanitized STATIC ${CMAKE_SOURCE_DIR}/tests/support/FakePlatform.cpp)
  foreach(lib vorlakin_core_sanitized fake_platform_sanitized)
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests/support
                               ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
    target_compile_options(${lib} PRIVATE ${SOAK_SANITIZE} -O1)
  endforeach()
  set(SOAK_LIBS vorlakin_core_sanitized fake_platform_sanitized)
endif()

add_executable(test_soak ${CMAKE_CURRENT_LIST_DIR}/soak/SoakTest.cpp)
target_compile_options(test_soak PRIVATE ${SOAK_SANITIZE} -O1)
target_link_options(test_soak PRIVATE -fsanitize=address,undefined)
target_link_libraries(test_soak PRIVATE ${SOAK_LIBS} GTest::gtest_main)
gtest_discover_tests(test_soak DISCOVERY_TIMEOUT 60)
