# The music rotation against the real SDL and mixer, under ThreadSanitizer:
# the mixer's audio thread runs the finished hook while the main thread
# switches tracks. Not with the address sanitizer build (the two exclude each
# other), nor in a second compiler's build, which proves exactness only.
if(NOT VORLAKIN_SANITIZE AND VORLAKIN_TESTS STREQUAL "all")
  add_executable(rotation_tsan
    ${CMAKE_CURRENT_LIST_DIR}/tsan/RotationDriver.cpp
    ${CMAKE_SOURCE_DIR}/src/sound/Music.cpp
    ${CMAKE_SOURCE_DIR}/src/sound/SoundFileSize.cpp
    ${CMAKE_SOURCE_DIR}/src/shell/Random.cpp)
  target_include_directories(rotation_tsan PRIVATE ${CMAKE_SOURCE_DIR}/src ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
  target_compile_options(rotation_tsan PRIVATE -fsanitize=thread -fno-omit-frame-pointer -g)
  target_link_options(rotation_tsan PRIVATE -fsanitize=thread)
  target_link_libraries(rotation_tsan PRIVATE ${SDL_MIXER_LIBRARIES} ${SDL_LIBRARY})
  add_test(NAME sound_rotation_tsan
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tsan/rotation_tsan.sh $<TARGET_FILE:rotation_tsan> 8 120)
  set_tests_properties(sound_rotation_tsan PROPERTIES TIMEOUT 300)
endif()
