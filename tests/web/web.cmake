# The browser build's tests, against this build folder's game: the verifier
# and the world generator compiled to WebAssembly print what the native ones
# print. Only where `make test` asks for them (the g++ build folder, with
# emscripten installed); the browser build itself is build-web/ (`make web`).
option(VORLAKIN_WEB_TESTS "Test the browser build in VORLAKIN_WEB_BUILD against this one" OFF)
set(VORLAKIN_WEB_BUILD ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "The browser build's folder (make web)")

if(VORLAKIN_WEB_TESTS)
  add_executable(world_hashes ${CMAKE_CURRENT_LIST_DIR}/WorldHashes.cpp)
  target_link_libraries(world_hashes PRIVATE vorlakin_core ${PLATFORM_LIBS})

  # The kept replays, the replay corpus (games cut short, damaged files: the
  # same lines and statuses) and the worlds of many seeds, the golden ones
  # among them.
  add_test(NAME web_exactness
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exactness.sh $<TARGET_FILE:vorlakin>
                   $<TARGET_FILE:world_hashes> ${VORLAKIN_WEB_BUILD} ${CMAKE_SOURCE_DIR}/tests/replay)
  set_tests_properties(web_exactness PROPERTIES TIMEOUT 1200 LABELS web)

  # The page in a real browser (browser.js says what it checks); its
  # screenshots and the game it recorded are kept in web-shots/.
  add_test(NAME web_browser
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/browser.sh ${VORLAKIN_WEB_BUILD} ${CMAKE_BINARY_DIR}/web-test-node
                   ${CMAKE_BINARY_DIR}/web-shots $<TARGET_FILE:vorlakin>)
  set_tests_properties(web_browser PROPERTIES TIMEOUT 1800 LABELS web)
endif()
