# The installed game: the tree that `cmake --install` leaves, the same done
# by a player into ~/.local, and the Debian package, each checked by the
# desktop's own validators and then played through its launcher in Xvfb.
if(TEST_INSTALL)
  foreach(name install_tree install_user)
    add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh ${CMAKE_BINARY_DIR})
  endforeach()
  # The package is built with GCC in a folder of its own, whatever this build's
  # compiler: the build with GCC checks it.
  add_test(NAME install_package
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_package.sh ${CMAKE_BINARY_DIR} ${CMAKE_CXX_COMPILER_ID})
  # Each installs the whole build (the package builds the game again); lintian
  # alone takes a busy core for a while.
  set_tests_properties(install_tree install_user install_package PROPERTIES
                       TIMEOUT 1800 LABELS install RESOURCE_LOCK vorlakin_install SKIP_RETURN_CODE 77)
endif()
