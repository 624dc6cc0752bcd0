# Writes the manual page at install time, when the real prefix is known, so
# that the paths it names are those of this installation; compressed the way
# Debian wants (best compression, no name or time stamp in the header).
# Expects MAN_SOURCE, MAN_DIR and the @-variables of the page.
set(VORLAKIN_FULL_DATADIR "${CMAKE_INSTALL_PREFIX}/${VORLAKIN_INSTALL_DATADIR}")
set(VORLAKIN_FULL_PROGRAM "${CMAKE_INSTALL_PREFIX}/${VORLAKIN_INSTALL_PROGRAMDIR}/vorlakin")
set(page "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${MAN_DIR}/man6/vorlakin.6")
message(STATUS "Installing: ${page}.gz")
configure_file("${MAN_SOURCE}" "${page}" @ONLY)
execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${page}.gz")
