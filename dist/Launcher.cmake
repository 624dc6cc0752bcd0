# Writes the launcher and the menu entry at install time, when the real
# prefix is known. The launcher goes where its prefix's players look for
# commands: games/ under the system prefixes, whose PATH has it, and bin/
# under any other, such as ~/.local, whose bin/ a user's PATH has. The menu
# entry names the launcher by its absolute path, so it starts the game
# whatever the PATH. Expects LAUNCHER_SOURCE, DESKTOP_SOURCE, LAUNCHER_DIR
# (empty: chosen here), APPLICATIONS_DIR, VORLAKIN_ID and the launcher's
# VORLAKIN_INSTALL_DATADIR and VORLAKIN_INSTALL_PROGRAMDIR.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
if(NOT LAUNCHER_DIR)
  if(prefix STREQUAL "/usr" OR prefix STREQUAL "/usr/local")
    set(LAUNCHER_DIR games)
  else()
    set(LAUNCHER_DIR bin)
  endif()
endif()
set(launcher "${prefix}/${LAUNCHER_DIR}/vorlakin")

# The launcher finds the program and the data from its own place, so the
# tree may still be moved; only the menu entry then needs writing again.
file(RELATIVE_PATH LAUNCHER_TO_DATA "${prefix}/${LAUNCHER_DIR}" "${prefix}/${VORLAKIN_INSTALL_DATADIR}")
file(RELATIVE_PATH LAUNCHER_TO_PROGRAM "${prefix}/${LAUNCHER_DIR}"
     "${prefix}/${VORLAKIN_INSTALL_PROGRAMDIR}/vorlakin")
message(STATUS "Installing: $ENV{DESTDIR}${launcher}")
configure_file("${LAUNCHER_SOURCE}" "$ENV{DESTDIR}${launcher}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

# The Exec value, by the desktop entry format's rules: a path with a
# reserved character is quoted, and inside the quotes " ` $ \ take a
# backslash; then, as in every string value, each backslash is doubled;
# and % is a field code's mark, so a literal one is doubled.
if(launcher MATCHES "[\n\r]")
  message(FATAL_ERROR "A menu entry cannot name a launcher whose path holds a line break: ${launcher}")
endif()
set(exec "${launcher}")
if(exec MATCHES "[ \t\"'><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" VORLAKIN_DESKTOP_EXEC "${exec}")
set(entry "$ENV{DESTDIR}${prefix}/${APPLICATIONS_DIR}/${VORLAKIN_ID}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${DESKTOP_SOURCE}" "${entry}" @ONLY)

list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${launcher}" "${entry}")
