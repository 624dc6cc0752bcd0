# Debian's compiler and linker flags with every hardening feature on, as a
# package build gets them from dpkg-buildflags: DEBIAN_CPPFLAGS,
# DEBIAN_CFLAGS, DEBIAN_CXXFLAGS and DEBIAN_LDFLAGS as command-line strings,
# and DEBIAN_COMPILE_OPTIONS, the C++ compiler's share, as a list.
include_guard(GLOBAL)
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  # Run in the source folder, like a package build: its file-prefix map then
  # takes the source folder's path out of the debugging information.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE DEBIAN_${kind}
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
separate_arguments(DEBIAN_COMPILE_OPTIONS UNIX_COMMAND "${DEBIAN_CPPFLAGS} ${DEBIAN_CXXFLAGS}")
