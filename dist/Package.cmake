# `make package`: a Debian package of the installed tree. Its dependencies
# come from the libraries the game really links (dpkg-shlibdeps, run by
# PackageDepends.cmake once the files are staged).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlakin)
set(CPACK_PACKAGE_VENDOR "The Vorlakin developers")
set(CPACK_PACKAGE_CONTACT "The Vorlakin developers <developers@vorlakin.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based artillery game on a round planet")
set(CPACK_PACKAGE_DESCRIPTION "\
Four units stand on a rocky planet ringed by clouds. Each in turn aims its
barrel, charges a shot and fires. The shell falls under the planet's
gravity, bounces off trees, splashes into the ocean or blasts a hole in the
crust, and whoever stands too near the blast is out. The last unit standing
wins.

Every start makes a new world. The players share one keyboard, and the
computer can play any of the units, at a level from easy to hard. Guided
play, which the menu entry starts, shows the units and the charge, follows
the shot and keeps a match's tally. Games can be recorded and watched
again. The game runs full screen or in a window with OpenGL and has music
and sound effects.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORLAKIN_HOMEPAGE})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageDepends.cmake)
set(CPACK_VORLAKIN_PROGRAM ${VORLAKIN_INSTALL_PROGRAMDIR}/vorlakin)
# sdl12-compat as Debian 12 has it, the release every test runs on.
set(CPACK_VORLAKIN_SDL_PACKAGE "libsdl1.2-compat-shim (>= 1.2.60)")
# What shlibdeps cannot see: SDL opens libGL.so.1 itself, at run time, and
# guided play's display reads DejaVu's font files from their fixed place.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
