# Run by CPack once the package's files are staged: the package's Depends,
# found by dpkg-shlibdeps from the libraries the program links, as a Debian
# package build finds them, with a debian/shlibs.local that names the SDL 1.2
# the game is tested with: sdl12-compat, through the shim that puts it in the
# place of libSDL-1.2.so.0. Left to that library's own symbols file, the
# dependency would read libsdl1.2debian, which on a system without SDL is
# filled by classic SDL 1.2.15.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
file(WRITE "${work}/debian/shlibs.local" "libSDL-1.2 0 ${CPACK_VORLAKIN_SDL_PACKAGE}\n")
execute_process(
  COMMAND dpkg-shlibdeps -O "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_VORLAKIN_PROGRAM}"
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps: ${errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${found}")
