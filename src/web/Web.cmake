# The browser build: the same sources compiled by emscripten (emcmake cmake,
# `make web`), into a page and a command-line verifier. Included by the top
# CMakeLists.txt after the flags every build shares, in place of the native
# targets.

set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/web)

file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX "/src/web/")  # the page's own, added by name below
# A page has no settings file, and inih is no emscripten library: the
# settings are read by a stand-in that finds none.
list(REMOVE_ITEM WEB_GAME_SOURCES
     ${CMAKE_SOURCE_DIR}/src/app/Main.cpp
     ${CMAKE_SOURCE_DIR}/src/options/SettingsFile.cpp)
# Network play speaks ENet over UDP, which a page cannot: not in the page,
# but for the option code's reading of an address (Endpoint).
file(GLOB WEB_NET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/net/*.cpp ${CMAKE_SOURCE_DIR}/src/app/Net*.cpp)
list(REMOVE_ITEM WEB_NET_SOURCES ${CMAKE_SOURCE_DIR}/src/net/Endpoint.cpp)
list(REMOVE_ITEM WEB_GAME_SOURCES ${WEB_NET_SOURCES})
list(APPEND WEB_GAME_SOURCES ${WEB_DIR}/NoSettingsFile.cpp ${WEB_DIR}/MissingGl.cpp)

# CLI11 is headers only: Debian's, seen through a folder of their own so that
# no other native header comes into the WebAssembly's include path.
set(WEB_CLI11_HEADERS /usr/include/CLI CACHE PATH "CLI11's header folder (Debian's libcli11-dev)")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11)
file(CREATE_LINK ${WEB_CLI11_HEADERS} ${CMAKE_BINARY_DIR}/cli11/CLI SYMBOLIC)

# Emscripten's own SDL 1.2, SDL_mixer and SDL_ttf (library_sdl.js) and its
# OpenGL 1 emulation over WebGL.
set(WEB_SDL_FLAGS -sUSE_SDL=1)
add_library(vorlakin_web_core STATIC ${WEB_GAME_SOURCES})
target_include_directories(vorlakin_web_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${WEB_DIR})
target_include_directories(vorlakin_web_core PRIVATE ${CMAKE_BINARY_DIR}/cli11)
target_compile_options(vorlakin_web_core PUBLIC ${WEB_SDL_FLAGS})

# node build-web/vorlakin-verify.js FILE: --verify from the same WebAssembly,
# reading the file from the machine's own file system.
add_executable(vorlakin-verify ${WEB_DIR}/VerifyMain.cpp)
target_link_libraries(vorlakin-verify PRIVATE vorlakin_web_core)
target_link_options(vorlakin-verify PRIVATE ${WEB_SDL_FLAGS} -sENVIRONMENT=node -sNODERAWFS=1
                    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sLEGACY_GL_EMULATION=1
                    # Node's own fetch cannot read a file path: read the WebAssembly at once.
                    -sWASM_ASYNC_COMPILATION=0 --pre-js ${WEB_DIR}/verify-pre.js)
set_property(TARGET vorlakin-verify APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/verify-pre.js)

# The worlds of many seeds, for the exactness test beside the native build's
# copy of the same program (tests/web/).
add_executable(world-hashes ${CMAKE_SOURCE_DIR}/tests/web/WorldHashes.cpp)
target_link_libraries(world-hashes PRIVATE vorlakin_web_core)
target_link_options(world-hashes PRIVATE ${WEB_SDL_FLAGS} -sENVIRONMENT=node -sEXIT_RUNTIME=1
                    -sALLOW_MEMORY_GROWTH=1 -sLEGACY_GL_EMULATION=1 -sWASM_ASYNC_COMPILATION=0
                    --pre-js ${WEB_DIR}/verify-pre.js)

# The page: index.html and page.js (ours: emcc's own page needs an htmlmin
# that Debian lacks), vorlakin.js, vorlakin.wasm and vorlakin.data, the sounds
# and music packed where the game reads them, beside it.
set(VORLAKIN_SOUNDS_FROM "" CACHE PATH "The native build's game folder, whose sounds and music the page packs")
if(NOT EXISTS "${VORLAKIN_SOUNDS_FROM}/Fire.wav")
  message(FATAL_ERROR "The page packs the sounds of a native build: configure with -DVORLAKIN_SOUNDS_FROM=<build>/game after `make sounds`")
endif()
file(GLOB WEB_SOUNDS CONFIGURE_DEPENDS ${VORLAKIN_SOUNDS_FROM}/*.wav ${VORLAKIN_SOUNDS_FROM}/Music/*.ogg)
set(WEB_PRELOAD)
foreach(sound ${WEB_SOUNDS})
  file(RELATIVE_PATH name ${VORLAKIN_SOUNDS_FROM} ${sound})
  list(APPEND WEB_PRELOAD "SHELL:--preload-file ${sound}@/${name}")
endforeach()

add_executable(vorlakin ${WEB_DIR}/PageMain.cpp)
target_link_libraries(vorlakin PRIVATE vorlakin_web_core)
target_link_options(vorlakin PRIVATE ${WEB_SDL_FLAGS} -sENVIRONMENT=web -sLEGACY_GL_EMULATION=1
                    -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=FS ${WEB_PRELOAD})
set_property(TARGET vorlakin APPEND PROPERTY LINK_DEPENDS ${WEB_SOUNDS})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/page.js
                   COMMAND ${CMAKE_COMMAND} -E copy ${WEB_DIR}/index.html ${WEB_DIR}/page.js ${CMAKE_BINARY_DIR}
                   DEPENDS ${WEB_DIR}/index.html ${WEB_DIR}/page.js)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/page.js)
